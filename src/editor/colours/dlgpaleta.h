#pragma once

#include <QWidget>
#include <array>

class ClickLabel;
class QLabel;
class QPushButton;

// The palette dialog "Paleta Atari": 128 even Atari colours to pick from for
// one colour register. It never blocks the main window and has no owner.
class dlgPaleta : public QWidget {
    Q_OBJECT
public:
    dlgPaleta();

    std::array<QLabel *, 24> lblPaleta{};
    QWidget *fraPaleta = nullptr;
    std::array<ClickLabel *, 128> picPaleta{};
    QLabel *picWybrany = nullptr;
    QLabel *lblWybrany = nullptr;
    QPushButton *cmzZamknij = nullptr;

signals:
    // Form_Unload: the dialog is closing, whatever closed it.
    void unloading();

protected:
    void closeEvent(QCloseEvent *event) override;
};
