#pragma once

#include "rules/paleta.h"

#include <QWidget>
#include <array>
#include <functional>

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
    std::array<ClickLabel *, 128> picPaleta{}; // each carries its colour value
    QLabel *picWybrany = nullptr;
    QLabel *lblWybrany = nullptr;
    QPushButton *cmzZamknij = nullptr;

    // The register being edited; the main window keeps it.
    std::function<int()> editedRegister;

    // Fills the cells from `paleta` and shows the register's current colour
    // and value, whatever the value is.
    void Wypelnij(const colours::Paleta &paleta, const QColor &current, const QString &currentValue);

    void picPaleta_Click(int j);
    void cmzZamknij_Click();

signals:
    // The register being edited takes this value.
    void colourChosen(int value);
    // Form_Unload: the dialog is closing, whatever closed it.
    void unloading();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showChosen(const QColor &colour, const QString &value);
};
