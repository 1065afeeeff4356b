#pragma once

#include <QCheckBox>

// A check box that also carries one value as text, as the window keeps the
// current level number and the colour register being edited on its check boxes.
// Its third state comes only from code: a click ticks or unticks it.
class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    // The value as levels store it: 0 unticked, 1 ticked, 2 the third state.
    int value() const { return checkState() == Qt::Checked ? 1 : checkState() == Qt::PartiallyChecked ? 2 : 0; }
    void setValue(int value) { setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked); }

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

private:
    QString tag_;
};
