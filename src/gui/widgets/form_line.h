// A named text box as a row of a form, its example shown in the empty box.
#pragma once

#include <QFormLayout>
#include <QLineEdit>
#include <QString>

namespace tessaron {

inline QLineEdit* AddFormLine(QFormLayout& form, const char* name, const QString& label,
                              const QString& placeholder = {}) {
    auto* line = new QLineEdit;
    line->setObjectName(name);
    line->setPlaceholderText(placeholder);
    // A screen reader says the example too: the caption alone does not say what to type.
    line->setAccessibleDescription(placeholder);
    form.addRow(label, line);
    return line;
}

}  // namespace tessaron
