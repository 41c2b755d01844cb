#include "clipboard.h"

#include "qt64wayland.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include <array>

namespace clipboard {

namespace {

// The text that the clipboard and the primary selection offer for the application, as it was handed to Qt.
class OfferedTexts final : public QObject {
public:
    explicit OfferedTexts(QClipboard *clipboard) : QObject(clipboard), m_clipboard(clipboard)
    {
        connect(clipboard, &QClipboard::changed, this, &OfferedTexts::follow);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [clipboard] {
            clipboard->clear(QClipboard::Clipboard);
            if (clipboard->supportsSelection())
                clipboard->clear(QClipboard::Selection);
        });
    }

private:
    // Called once Qt has given the compositor the new text, or taken the old one back: nothing of Qt's points at
    // the text offered before any more.
    void follow(QClipboard::Mode mode)
    {
        if (mode != QClipboard::Clipboard && mode != QClipboard::Selection)
            return;
        const bool owned = mode == QClipboard::Clipboard ? m_clipboard->ownsClipboard() : m_clipboard->ownsSelection();
        QMimeData *now = owned ? const_cast<QMimeData *>(m_clipboard->mimeData(mode)) : nullptr;
        QPointer<QMimeData> &before = m_offered[size_t(mode)];
        if (before && before != now)
            delete before.data();
        before = now;
    }

    QClipboard *m_clipboard;
    std::array<QPointer<QMimeData>, 2> m_offered;
};

} // namespace

// Seen with a program that does nothing but set the clipboard (tools/clipboard-check): under Qt 6.4 the Wayland
// platform hands each QMimeData to the compositor's data source, drops the source when the next text comes, and
// never deletes the QMimeData, which QClipboard owns by its documentation; on X11 and offscreen, and in later
// versions of the Wayland platform, the next text deletes it.
void freeTextsNoLongerOffered()
{
    if (runsOnQt64Wayland())
        new OfferedTexts(QGuiApplication::clipboard());
}

} // namespace clipboard
