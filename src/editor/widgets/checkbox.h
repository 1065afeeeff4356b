#pragma once

#include <QCheckBox>

// A check box that also carries one value as text, as the window keeps the
// current level number and the colour register being edited on its check boxes.
class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

private:
    QString tag_;
};
