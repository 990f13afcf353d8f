#pragma once

// A command fixture for commands that change the text: the test view has no background
// formatter, so the whole story is laid out again at every model update that changed it,
// before the command goes on to place the caret.

#include "FormattingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"

namespace velmo::test {

class TEditingCommandTestBase : public TFormattingCommandTestBase {
public:
  TEditingCommandTestBase() : TEditingCommandTestBase(TCommandControl::Test) {}
  // The inner control's own handlers lay the story out again.
  explicit TEditingCommandTestBase(TCommandControl AKind) : TFormattingCommandTestBase(AKind) {
    if (UsesInnerControl()) return;
    FToken = Model().OnEndDocumentUpdate().Add([this](void*, const TdxEventArgs&) {
      View->FormattingController().Reset(false);
      FormatAndShow();
    });
  }
  ~TEditingCommandTestBase() {
    if (!UsesInnerControl()) Model().OnEndDocumentUpdate().Remove(FToken);
  }
  int32_t ParagraphStart(int32_t AIndex) { return ParagraphAt(AIndex).GetLogPosition(); }
  void Caret(int32_t APos) { Select(APos, APos); }
  // AText typed at the selection as the keyboard types it, through TCommand.
  template <class TCommand = TdxInsertTextCommand>
  void Type(const std::u16string& AText) {
    View->CaretPosition().Invalidate();
    TCommand command(&Control);
    command.SetText(AText);
    command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
    command.Execute();
  }
  // Empties the story for the next case of a table.
  void Clear() {
    InModelUpdate(Model(), [&] { Story().DeleteContent(0, Story().GetDocumentEndLogPosition(), false); });
  }

private:
  TdxDocumentModelEvent::TToken FToken = 0;
};

}  // namespace velmo::test
