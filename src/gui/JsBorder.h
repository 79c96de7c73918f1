// One skinned window border (left, right or bottom), drawn from a skin file; while resizing is
// allowed, pressing it lets the system resize the window from the edge or corner under the pointer.
#pragma once

#include "skin/BorderEdges.h"
#include "skin/SkinFile.h"

#include <QWidget>

namespace gui {

class JsBorder : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BORDERTYPE READ borderType WRITE setBorderType)
    Q_PROPERTY(QString Path READ path WRITE setPath)

public:
    explicit JsBorder(QWidget* parent = nullptr);

    /// 1 left, 2 right, 3 bottom; 0 draws and resizes nothing.
    int borderType() const { return int(m_type); }
    void setBorderType(int type);
    QString path() const { return m_path; }
    /// Reads the skin file and redraws.
    void setPath(const QString& path);
    /// The skin read from path already, as the controls of one frame share it.
    void setSkin(const QString& path, const skin::Skin& skin);

    bool resizing() const { return m_resizing; }
    /// Whether pressing the border resizes the window.
    void setResizing(bool resizing);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitToSkin();

    skin::BorderType m_type = skin::BorderType::None;
    QString m_path;
    skin::Skin m_skin;
    bool m_resizing = false;
};

} // namespace gui
