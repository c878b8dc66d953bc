#include "CellLineEdit.h"

#include "clipboard/CellPaste.h"
#include "clipboard/EditorPaste.h"
#include "model/Utf16Text.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QValidator>

namespace OstrelMacroTextMessageUtility {

namespace {

bool holdsBreaks(const QString &text)
{
    return holdsCellBreaks(text.toStdU16String());
}

bool dropHoldsBreaks(const QMimeData *data)
{
    return data && data->hasText() && holdsBreaks(data->text());
}

// The field's limit counts UTF-16 code units, and the line edit stops typing there: a character of
// two typed with one unit left would leave half of it. Such an edit is taken back whole.
class WholeCharacters final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return holdsLoneSurrogate(input.toStdU16String()) ? Invalid : Acceptable;
    }
};

} // namespace

CellLineEdit::CellLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new WholeCharacters(this));
}

void CellLineEdit::pasteClipboard()
{
    pasteFrom(QClipboard::Clipboard);
}

void CellLineEdit::pasteFrom(QClipboard::Mode mode)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    if (isReadOnly() || !data || !data->hasText())
        return;
    const EditorPaste paste
        = pasteIntoEditor(m_field, std::size_t(text().size()), std::size_t(selectedText().size()),
                          data->text().toStdU16String());
    switch (paste.action) {
    case EditorPaste::Action::Block:
        // Only Paste proper pastes cells; the X11 selection's block is refused.
        if (mode == QClipboard::Clipboard)
            emit blockPasted();
        return;
    case EditorPaste::Action::Insert:
        insert(QString::fromStdU16String(paste.inserted));
        break;
    case EditorPaste::Action::Refuse:
        break;
    }
    tell(editorPasteMessage(paste));
}

void CellLineEdit::tell(const std::u16string &message)
{
    if (message.empty())
        return;
    // A status tip goes up to the main window, which shows it in its status bar.
    QStatusTipEvent tip(QString::fromStdU16String(message));
    QCoreApplication::sendEvent(this, &tip);
}

void CellLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CellLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's own Paste goes through the same door as Ctrl+V. Qt names the action only in
    // later versions; its caption (translated as Qt translates it) finds it in any.
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")
            || action->text().section(QLatin1Char('\t'), 0, 0) == caption) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &CellLineEdit::pasteClipboard);
        }
    }
    menu->popup(event->globalPos());
}

void CellLineEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (dropHoldsBreaks(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void CellLineEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (dropHoldsBreaks(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void CellLineEdit::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (dropHoldsBreaks(data)) {
        event->ignore();
        return;
    }
    // Text that would not fit is refused whole, as a paste is; text moved within the editor
    // leaves its place first.
    if (data && data->hasText()) {
        const std::size_t moved
            = event->source() == this ? std::size_t(selectedText().size()) : std::size_t(0);
        const EditorPaste paste = pasteIntoEditor(m_field, std::size_t(text().size()), moved,
                                                  data->text().toStdU16String());
        if (paste.action == EditorPaste::Action::Refuse) {
            event->ignore();
            tell(editorPasteMessage(paste));
            return;
        }
    }
    QLineEdit::dropEvent(event);
}

void CellLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection, under the same rules as any paste.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace OstrelMacroTextMessageUtility
