// A label with its object name, as every dialog builds its captions, and the label as the
// caption of a control.
#pragma once

#include <QLabel>

namespace tessaron {

inline QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// "&Hot Key:" as it reads: without the mnemonic's "&" ("&&" is an "&").
inline QString WithoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// `label` captions `control`: its mnemonic gives the control the focus, and a screen reader
// calls the control by the caption (a list takes no name from its label by itself).
inline void CaptionOf(QLabel& label, QWidget& control) {
    label.setBuddy(&control);
    if (control.accessibleName().isEmpty()) control.setAccessibleName(WithoutMnemonic(label.text()));
}

}  // namespace tessaron
