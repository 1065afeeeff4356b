/*
 * Drives a real editor window for tests. open builds frmQE on the fixture's folder, fake dialogs
 * and fake launcher, then shows and activates it. The input helpers map widget points into window
 * coordinates and send mouse events to the window's handle.
 */
#include "support/editorfixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

frmQE &EditorFixture::open()
{
    window = std::make_unique<frmQE>(app.path(), dialogs, launcher);
    window->show();
    window->activateWindow();
    // Made active and waited on until it is exposed, so that later input reaches it; the result of
    // the wait is ignored.
    QApplication::setActiveWindow(window.get());
    (void)QTest::qWaitForWindowExposed(window.get());
    return *window;
}

bool EditorFixture::close()
{
    return window->close();
}

QPoint EditorFixture::windowPoint(QWidget *widget, QPoint local) const
{
    return widget->mapTo(window.get(), local);
}

void EditorFixture::click(QWidget *widget, Qt::MouseButton button)
{
    clickAt(widget, widget->rect().center(), button);
}

void EditorFixture::clickAt(QWidget *widget, QPoint local, Qt::MouseButton button)
{
    // Press and release at one window point make one click.
    const QPoint at = windowPoint(widget, local);
    press(at, button);
    release(at, button);
}

void EditorFixture::press(QPoint windowPosition, Qt::MouseButton button)
{
    QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, windowPosition);
}

void EditorFixture::move(QPoint windowPosition)
{
    QTest::mouseMove(window->windowHandle(), windowPosition);
}

void EditorFixture::release(QPoint windowPosition, Qt::MouseButton button)
{
    QTest::mouseRelease(window->windowHandle(), button, Qt::NoModifier, windowPosition);
}
