#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/qt_byte_text.h"

namespace tessaron {

std::string QtClipboard::Text() { return QStringToBytes(QGuiApplication::clipboard()->text()); }

void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(BytesToQString(text));
}

std::string QtClipboard::Link() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(LinkMimeType)) return {};
    const QByteArray link = data->data(LinkMimeType);
    return std::string(link.constData(), static_cast<size_t>(link.size()));
}

void QtClipboard::SetTextAndLink(const std::string& text, const std::string& link) {
    auto* data = new QMimeData;
    data->setText(BytesToQString(text));
    data->setData(LinkMimeType, QByteArray(link.data(), static_cast<qsizetype>(link.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace tessaron
