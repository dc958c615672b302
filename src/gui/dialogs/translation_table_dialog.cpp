#include "gui/dialogs/translation_table_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "gui/twips.h"
#include "gui/widgets/glyph_text.h"
#include "gui/widgets/picker_dialogs.h"
#include "runtime/application.h"
#include "setup/ascii_chart.h"

namespace tessaron {

TranslationTableDialog::TranslationTableDialog(Application& app, PickerDialogs& pickers, QWidget* parent)
    : QDialog(parent), app_(app), pickers_(pickers) {
    setObjectName("TransTbl");
    setWindowIcon(TessaronIcon());

    auto* top = new QVBoxLayout(this);
    top->setSpacing(2);
    for (const auto& [name, text] :
         {std::pair{"Label1", "Ascii     Ansi     Ascii                  Current"},
          std::pair{"Label2", "Value    Char    Control               Translation"}}) {
        auto* heading = new QLabel(text, this);
        heading->setObjectName(name);
        heading->setFont(MonospaceFont());
        heading->setIndent(6);
        top->addWidget(heading);
    }
    list_ = new QListWidget(this);
    list_->setObjectName("TransTable");
    list_->setFont(MonospaceFont());
    for (int c = 0; c < 256; ++c) list_->addItem(" ");
    list_->setCurrentRow(0);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TranslationTableDialog::OnTranslate);
    top->addWidget(list_, 1);

    translateButton_ = new QPushButton("Translate...", this);
    translateButton_->setObjectName("Command1");
    translateButton_->setDefault(true);
    connect(translateButton_, &QPushButton::clicked, this, &TranslationTableDialog::OnTranslate);
    resetButton_ = new QPushButton("Reset All", this);
    resetButton_->setObjectName("Command3");
    resetButton_->setAutoDefault(false);
    connect(resetButton_, &QPushButton::clicked, this, &TranslationTableDialog::OnResetAll);
    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("Command2");
    okButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &TranslationTableDialog::OnOk);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(translateButton_);
    buttons->addWidget(resetButton_);
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    top->addLayout(buttons);
    resize(TwipsToPixels(6600), TwipsToPixels(6000));
}

void TranslationTableDialog::Load(const TransTableView& view) {
    setWindowTitle(QString::fromStdString(view.Caption));
    kind_ = view.Kind;
    app_.Prompts().BeginWait();
    RewriteLines();
    app_.Prompts().EndWait();
}

void TranslationTableDialog::Open(const TransTableView& view) {
    Load(view);
    const bool preInput = view.Kind == TransTableKind::PreInput;
    if (preInput) pickers_.Chart().SetExtraLines(PreInputChartExtraLines);
    list_->setFocus();
    exec();
    if (preInput) pickers_.Chart().ClearExtraLines();
}

void TranslationTableDialog::RewriteLines() {
    const auto lines = TransTableLines(app_.Config(), kind_);
    for (int c = 0; c < 256; ++c) list_->item(c)->setText(ListLineGlyphs(lines[static_cast<size_t>(c)]));
}

void TranslationTableDialog::OnTranslate() {
    const int code = list_->currentRow();
    if (code < 0) return;
    std::string picked;
    if (kind_ == TransTableKind::Keystroke) {
        KeyPicker& keys = pickers_.Keys();
        keys.SetNulOffered(true);
        picked = keys.Pick();
    } else {
        picked = pickers_.Chart().Pick();
    }
    if (!TranslateEntry(app_.Config(), kind_, code, picked)) return;
    list_->item(code)->setText(ListLineGlyphs(TransTableLine(app_.Config(), kind_, code)));
}

void TranslationTableDialog::OnResetAll() {
    app_.Prompts().BeginWait();
    ResetTable(app_.Config(), kind_);
    RewriteLines();
    app_.Prompts().EndWait();
}

void TranslationTableDialog::OnOk() { accept(); }

}  // namespace tessaron
