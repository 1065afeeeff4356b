/*
 * Loads Qt's own Polish translation from the given folder and installs it for the whole
 * application, returning null when either the load or the install fails.
 */
#include "editor/qttranslation.h"

#include <QCoreApplication>

std::unique_ptr<QTranslator> installQtPolish(const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_pl"), folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}
