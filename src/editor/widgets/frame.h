#pragma once

#include <QWidget>

// A frame with an etched border and a caption at its top-left corner. The
// caption may hold line breaks; empty leading lines push the words down.
class Frame : public QWidget {
    Q_OBJECT
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

// A borderless panel of one colour.
QWidget *makePanel(QWidget *parent, const QColor &colour);
