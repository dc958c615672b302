// A label with its object name, as every dialog builds its captions.
#pragma once

#include <QLabel>

namespace tessaron {

inline QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace tessaron
