#include "gui/dialogs/translation_table_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/twips.h"
#include "gui/widgets/glyph_item_delegate.h"
#include "gui/widgets/picker_dialogs.h"
#include "platform/qt/qt_byte_text.h"
#include "setup/ascii_chart.h"

namespace tessaron {

TranslationTableDialog::TranslationTableDialog(Application& app, PickerDialogs& pickers, Opening opening,
                                               QWidget* parent)
    : SetupDialog(app, parent, "TransTbl", QString()), pickers_(pickers), opening_(opening) {
    auto* top = new QVBoxLayout(this);
    top->setSpacing(2);
    const QString lower = QStringLiteral("Value    Char    Control               Translation");
    list_ = new QListWidget(this);
    list_->setObjectName("TransTable");
    // The columns of the rows under their headings: the character under "Char", the control
    // name under "Control", and the NBSP just before "Translation".
    DrawRowsWithGlyphs(*list_, CharacterColumns{static_cast<int>(lower.indexOf("Char")),
                                                static_cast<int>(lower.indexOf("Control")),
                                                static_cast<int>(lower.indexOf("Translation")) - 1});
    for (const auto& [name, text] :
         //: Column headings over the table: each word begins where the English one does (columns 0, 10, 19,
         //: 42).
         {std::pair{"Label1", tr("Ascii     Ansi     Ascii                  Current")},
          //: Column headings over the table: each word begins where the English one does (columns 0, 9, 17,
          //: 39).
          std::pair{"Label2", tr("Value    Char    Control               Translation")}}) {
        auto* heading = new QLabel(text, this);
        heading->setObjectName(name);
        AlignHeadingWithRows(*heading, *list_);
        top->addWidget(heading);
    }
    for (int c = 0; c < 256; ++c) list_->addItem(" ");
    list_->setAccessibleName(tr("Translation table"));
    list_->setAccessibleDescription(
        tr("One line per character code: its value, the character, its control "
           "name and what it is translated to"));
    list_->setCurrentRow(0);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TranslationTableDialog::OnTranslate);
    top->addWidget(list_, 1);

    auto* translate = new QPushButton(tr("&Translate..."), this);
    translate->setObjectName("Command1");
    translate->setDefault(true);
    connect(translate, &QPushButton::clicked, this, &TranslationTableDialog::OnTranslate);
    auto* reset = new QPushButton(tr("&Reset All"), this);
    reset->setObjectName("Command3");
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, &TranslationTableDialog::OnResetAll);
    // "OK" is the cancel button: Escape hides the editor as well.
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName("Command2");
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &SetupDialog::OnOk);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName("CancelChanges");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &TranslationTableDialog::OnCancelChanges);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(translate);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    resize(TwipsToPixels(6600), TwipsToPixels(6000));
}

void TranslationTableDialog::Load(const Configuration& config) {
    const TransTableView view =
        opening_ == Opening::PreInput ? PreInputTableView() : PreTransferTableView(config);
    setWindowTitle(TextToQString(view.Caption));
    kind_ = view.Kind;
    opened_ = TransTableBackup::Of(config);
    App().Prompts().BeginWait();
    RewriteLines();
    App().Prompts().EndWait();
    list_->setFocus();
}

void TranslationTableDialog::showEvent(QShowEvent* event) {
    if (kind_ == TransTableKind::PreInput) pickers_.Chart().SetExtraLines(PreInputChartExtraLines);
    SetupDialog::showEvent(event);
}

void TranslationTableDialog::hideEvent(QHideEvent* event) {
    if (kind_ == TransTableKind::PreInput && pickers_.ChartLoaded()) pickers_.Chart().ClearExtraLines();
    SetupDialog::hideEvent(event);
}

void TranslationTableDialog::RewriteLines() {
    const auto lines = TransTableLines(App().Config(), kind_);
    for (int c = 0; c < 256; ++c) list_->item(c)->setText(BytesToQString(lines[static_cast<size_t>(c)]));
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
    if (!TranslateEntry(App().Config(), kind_, code, picked)) return;
    list_->item(code)->setText(BytesToQString(TransTableLine(App().Config(), kind_, code)));
}

void TranslationTableDialog::OnCancelChanges() {
    opened_.RestoreInto(App().Config());
    RewriteLines();
    reject();
}

void TranslationTableDialog::OnResetAll() {
    App().Prompts().BeginWait();
    ResetTable(App().Config(), kind_);
    RewriteLines();
    App().Prompts().EndWait();
}

}  // namespace tessaron
