#include "HelpMenuWindows.h"

#include "ui/desktop/FontScale.h"
#include "ui/desktop/ScreenFit.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace OstrelMacroTextMessageUtility::HelpMenuWindows {

namespace {

// An empty icon would fall back to the program's icon; these windows show none.
QIcon noIcon()
{
    QPixmap transparent(16, 16);
    transparent.fill(Qt::transparent);
    return QIcon(transparent);
}

QFont closeButtonFont()
{
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize(10.2));
    return font;
}

} // namespace

void place(QWidget &control, const QRect &design)
{
    control.setGeometry(FontScale::ofApplication().rect(design));
}

double pointSize(double design)
{
    return FontScale::ofApplication().pointSize(design);
}

void scaleText(QTextDocument &document)
{
    const FontScale scale = FontScale::ofApplication();
    if (scale.isDesign())
        return;
    // Gathered first: changing a format may join or split the pieces being walked.
    struct Piece
    {
        int position;
        int length;
        double size;
    };
    QList<Piece> pieces;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (const double size = piece.charFormat().fontPointSize(); size > 0)
                pieces.append({piece.position(), piece.length(), size});
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Piece &piece : std::as_const(pieces)) {
        cursor.setPosition(piece.position);
        cursor.setPosition(piece.position + piece.length, QTextCursor::KeepAnchor);
        QTextCharFormat larger;
        larger.setFontPointSize(scale.pointSize(piece.size));
        cursor.mergeCharFormat(larger);
    }
    cursor.endEditBlock();
}

void setUpWindow(QWidget &window, const QString &objectName, const QString &title,
                 const QSize &size)
{
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setWindowIcon(noIcon());
    window.setAttribute(Qt::WA_QuitOnClose, false);
    window.resize(FontScale::ofApplication().size(size));
}

void setUpCloseButton(QPushButton &button, const QString &objectName, const QRect &geometry,
                      QWidget *next, WhenSmaller whenSmaller)
{
    button.setObjectName(objectName);
    place(button, geometry);
    button.setFont(closeButtonFont());
    // Enter presses the focused button, as on any desktop; there is still no default button.
    button.setAutoDefault(true);
    QWidget *window = button.window();
    QObject::connect(&button, &QPushButton::clicked, window, &QWidget::close);
    QWidget::setTabOrder(&button, next);
    button.setFocus();
    // The button comes last: the window holds all its controls at its design size now. A screen
    // too small for that gets a smaller window that scrolls them.
    const QSize design = window->size();
    if (whenSmaller == WhenSmaller::ScrollTheDesign)
        ScreenFit::scrollWhenSmallerThan(*window, design);
    ScreenFit::resizeToFit(*window, design);
}

} // namespace OstrelMacroTextMessageUtility::HelpMenuWindows
