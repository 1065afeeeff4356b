#include <QFile>
#include <QtGlobal>
#include <gtest/gtest.h>

// One main for every test binary, on the smallest application its tests
// need: QE_TEST_APPLICATION is QCoreApplication, QGuiApplication or QApplication.
#define QE_STRINGIFY(x) #x
#define QE_HEADER(x) QE_STRINGIFY(x)
#include QE_HEADER(QE_TEST_APPLICATION)

int main(int argc, char **argv)
{
    // Listing tests at build time runs this too, outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Runtime and temporary files of the tests stay inside the build tree.
    const QString runtime = QStringLiteral(QE_TEST_RUNTIME "/xdg");
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("TMPDIR", QE_TEST_RUNTIME "/tmp");
    QE_TEST_APPLICATION app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
