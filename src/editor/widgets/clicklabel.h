#pragma once

#include <QImage>
#include <QLabel>

// A label or image control: it can show a picture (scaled to the control or
// not), carries one value as text the way the window keeps codes and colour
// values on its controls, and reports clicks. Disabled, it takes no clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    const QImage &picture() const { return picture_; }
    void setPicture(const QImage &picture);
    void setScaledPicture(bool scaled);
    void setThinBorder(bool on);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString tag_;
    QImage picture_;
    bool scaled_ = false;
    bool pressed_ = false;
};
