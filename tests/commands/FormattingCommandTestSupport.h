/*
 * Fills the story with paragraphs, runs commands on it and turns the resulting formatting into
 * text that tests can compare. A typical test sets the paragraphs, selects a range, takes a
 * snapshot, performs a command, undoes it and compares a second snapshot with the first. The
 * layout has to exist before a command runs, so filling the story also formats and shows it.
 */
#pragma once

// A command fixture over real paragraphs with snapshots of the runs and paragraphs,
// for checking what a formatting command and its undo leave behind.

#include "CommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Base.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace velmo::test {

class TFormattingCommandTestBase : public TCommandTestBase {
public:
  TFormattingCommandTestBase() = default;
  explicit TFormattingCommandTestBase(TCommandControl AKind) : TCommandTestBase(AKind) {}
  void SetParagraphs(const std::vector<std::u16string>& ATexts) {
    FillWithParagraphs(Story(), ATexts);
    FormatAndShow();
  }
  // The caret's view of the selection is recomputed as the control does before a command.
  template <class TCommand, class... TArgs>
  void Perform(TArgs... AArgs) {
    View->CaretPosition().Invalidate();
    TCommand command(&Control, AArgs...);
    command.Execute();
  }
  // The state is returned after the command that made it is gone. Unlike Perform, this leaves the
  // caret position as it is and executes nothing.
  template <class TCommand>
  TdxCommandUIStateReference StateOf() {
    TCommand command(&Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    return state;
  }
  void Undo() {
    TdxUndoCommand command(&Control);
    command.Execute();
  }
  // The formatting belongs to the whole run that contains the position, not to one character.
  const TdxCharacterFormattingInfo& CharacterAt(int32_t ALogPosition) {
    const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&Story(), ALogPosition);
    return Story().GetRuns()->GetItem(position.RunIndex())->GetMergedCharacterFormatting();
  }
  // AIndex counts from 0 and is not checked here; ParagraphStart in the editing fixture relies on
  // this too.
  TdxParagraph& ParagraphAt(int32_t AIndex) {
    return static_cast<TdxParagraph&>(*Story().GetParagraphs()->GetItem(AIndex));
  }
  // Changes the runs of a range directly, in one update.
  template <class TModifier, class TValue>
  void Format(int32_t AStart, int32_t ALength, TValue AValue) {
    TModifier modifier(AValue);
    InModelUpdate(Model(), [&] { Story().ApplyCharacterFormatting(AStart, ALength, modifier); });
  }
  // Text and formatting of every run, and the formatting of every paragraph.
  std::string Snapshot() {
    std::ostringstream out;
    const TdxTextRunCollection& runs = *Story().GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
      const TdxTextRunBase& run = *runs.GetItem(i);
      const TdxCharacterFormattingInfo& f = run.GetMergedCharacterFormatting();
      out << "run " << run.GetLength() << " b" << f.GetFontBold() << " i"
          << f.GetFontItalic() << " u" << static_cast<int>(f.GetFontUnderlineType()) << " s"
          << static_cast<int>(f.GetFontStrikeoutType()) << " z" << f.GetDoubleFontSize() << " c" << f.GetForeColor()
          << " h" << f.GetBackColor() << " x" << static_cast<int>(f.GetScript()) << " n"
          << std::string(f.GetFontName().begin(), f.GetFontName().end()) << '\n';
    }
    for (int32_t i = 0; i < Story().GetParagraphCount(); ++i) {
      const TdxParagraph& p = ParagraphAt(i);
      out << "par " << static_cast<int>(p.GetAlignment()) << ' ' << p.GetLeftIndent() << ' ' << p.GetRightIndent()
          << ' ' << static_cast<int>(p.GetFirstLineIndentType()) << ' ' << p.GetFirstLineIndent() << ' '
          << static_cast<int>(p.GetLineSpacingType()) << ' ' << p.ParagraphStyleIndex() << '\n';
    }
    // Written as character codes, which keeps paragraph marks and other control characters
    // visible: "ab" becomes "97 98 ".
    for (const char16_t c : Text()) out << static_cast<int>(c) << ' ';
    return out.str();
  }
  std::u16string Text() { return StoryText(Story()); }
};

}  // namespace velmo::test
