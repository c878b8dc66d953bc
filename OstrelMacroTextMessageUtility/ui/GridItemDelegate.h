#pragma once

#include <QStyledItemDelegate>

namespace OstrelMacroTextMessageUtility {

// The grids' default delegate: typing stops at the cell's limit, and frozen cells show the
// keyboard focus of the grid they belong to.
class GridItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // The check boxes drawn so far, by look; valid for one style and palette.
    struct CheckBoxLook
    {
        int state;
        int group;
        QSize size;
        qreal ratio;
        bool operator==(const CheckBoxLook &other) const = default;
    };
    const QPixmap &checkBox(const QStyleOptionViewItem &check, qreal ratio) const;

    mutable QList<std::pair<CheckBoxLook, QPixmap>> m_checkBoxes;
    mutable const QStyle *m_checkBoxStyle = nullptr;
    mutable qint64 m_checkBoxPalette = 0;
};

} // namespace OstrelMacroTextMessageUtility
