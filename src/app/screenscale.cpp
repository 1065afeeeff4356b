#include "app/screenscale.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Qt removes the options that it takes (-display, -platform, ...) from the
// arguments it is given, and refers to them for as long as the application
// lives: an application made again would no longer have them.
struct OwnArguments {
    OwnArguments(int argc, const char *const *argv) : strings(argv, argv + argc), count(argc)
    {
        for (std::string &string : strings)
            pointers.push_back(string.data());
        pointers.push_back(nullptr);
    }
    std::vector<std::string> strings;
    std::vector<char *> pointers;
    int count;
};

// An application on its own copy of the program's arguments; the base that
// holds them is made first and goes last.
class ApplicationWithOwnArguments : private OwnArguments, public QApplication {
public:
    ApplicationWithOwnArguments(int argc, const char *const *argv)
        : OwnArguments(argc, argv), QApplication(count, pointers.data())
    {
    }
};

// What a window manager adds: a title bar and thin borders, in
// device-independent pixels.
constexpr QSize kFrame(8, 40);

struct Screen {
    QString name;
    qreal scale;     // device pixels per device-independent pixel
    QSize available; // in device pixels
};

Screen primaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {QString(), 1, QSize()};
    const qreal scale = screen->devicePixelRatio();
    return {screen->name(), scale, (QSizeF(screen->availableGeometry().size()) * scale).toSize()};
}

// The largest scale at which the window fits, in any number of steps.
qreal roomFor(QSize window, const Screen &screen)
{
    const QSize framed = window + kFrame;
    return std::min(qreal(screen.available.width()) / framed.width(), qreal(screen.available.height()) / framed.height());
}

bool userForcesScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS");
}

std::unique_ptr<QApplication> makeApplication(int argc, const char *const *argv, Qt::HighDpiScaleFactorRoundingPolicy policy)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(policy);
    return std::make_unique<ApplicationWithOwnArguments>(argc, argv);
}

// `screen` at the whole scale `scale`, whatever the desktop's: Qt reads the
// variable as it makes the application; the programs that the editor starts
// get it as it was.
std::unique_ptr<QApplication> makeApplicationAtWholeScale(int argc, const char *const *argv, const QString &screen, int scale)
{
    // A screen factor of exactly 1 is no factor to Qt: scaling is turned off instead.
    const char *variable = scale == 1 ? "QT_ENABLE_HIGHDPI_SCALING" : "QT_SCREEN_SCALE_FACTORS";
    const QByteArray value = scale == 1         ? QByteArray("0")
                             : screen.isEmpty() ? QByteArray::number(scale)
                                                : (screen + '=' + QString::number(scale)).toUtf8();
    const std::optional<QByteArray> previous =
        qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt;
    qputenv(variable, value);
    auto app = makeApplication(argc, argv, Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    if (previous)
        qputenv(variable, *previous);
    else
        qunsetenv(variable);
    return app;
}

} // namespace

std::unique_ptr<QApplication> makeApplicationThatFits(int argc, const char *const *argv, QSize window,
                                                      const std::function<void()> &beforeRemaking)
{
    // As Qt makes it for every program, with its own rounding.
    if (userForcesScale())
        return std::make_unique<ApplicationWithOwnArguments>(argc, argv);
    auto app = makeApplication(argc, argv, Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const Screen rounded = primaryScreen();
    // Elsewhere, as on Wayland, the device pixel ratio is the compositor's
    // whole scale, which no rounding changes and a factor would multiply.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || rounded.scale <= 1 ||
        roomFor(window, rounded) >= rounded.scale)
        return app;
    // Too large: Qt tells the desktop's own scale only of an application
    // made to take it as it is.
    beforeRemaking();
    app.reset();
    app = makeApplication(argc, argv, Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    const Screen desktop = primaryScreen();
    const qreal room = roomFor(window, desktop);
    if (room >= desktop.scale)
        return app;
    const int whole = std::max(1, int(std::floor(room)));
    app.reset();
    return makeApplicationAtWholeScale(argc, argv, desktop.name, whole);
}
