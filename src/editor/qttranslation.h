#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

// Qt's own texts (the standard buttons, the file dialog, the boxes' menus)
// in Polish, from Qt's translation in `folder`, installed for as long as the
// result lives. Without the translation they stay English: the result is null.
std::unique_ptr<QTranslator> installQtPolish(const QString &folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
