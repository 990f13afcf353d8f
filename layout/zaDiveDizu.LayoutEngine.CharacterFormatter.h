#pragma once

// The first pass of paragraph formatting: the visible runs of one paragraph are cut
// into boxes (words, runs of spaces, tabs, dashes, breaks, objects, layout-dependent
// text and the closing mark), measured, and stored in text order in the paragraph's
// box collection. One state object per kind of box decides where the box ends;
// text boxes are measured together after cutting, in one measuring bracket.

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphIterators.h"
#include "platform/Platform.TextBoundary.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TdxBoxMeasurer;
class TdxParagraphCharacterFormatter;
class TdxSimplePieceTable;

enum class TdxCharacterFormatterState : uint8_t {
  Start = 0, Spaces = 1, Tab = 2, FirstDash = 3, Dash = 4, Separator = 5, LineBreak = 6, PageBreak = 7,
  ColumnBreak = 8, Text = 9, InlineObject = 10, LayoutDependentText = 11, FloatingObject = 12, Final = 13
};
constexpr size_t TdxCharacterFormatterStateCount = 14;

// The characters the cutting tells apart.
namespace TdxCharacters {
constexpr char16_t TabMark = 9;
constexpr char16_t LineBreak = 11;
constexpr char16_t PageBreak = 12;
constexpr char16_t ParagraphMark = 13;
constexpr char16_t ColumnBreak = 14;
constexpr char16_t SectionMark = 29;
constexpr bool IsSpace(char16_t ACh) { return ACh == 32 || ACh == u'\u2002' || ACh == u'\u2003'; }
constexpr bool IsDash(char16_t ACh) { return TdxLineBreaks::IsDash(ACh); }
constexpr bool IsBreak(char16_t ACh) { return ACh == LineBreak || ACh == PageBreak || ACh == ColumnBreak; }
}  // namespace TdxCharacters

// The character classes of terminator sets.
namespace TdxTerminators {
constexpr uint32_t Always = 1;
constexpr uint32_t NotSpace = 2;
constexpr uint32_t NotDash = 4;
constexpr uint32_t Space = 8;
constexpr uint32_t Tab = 16;
constexpr uint32_t Breaks = 32;  // line, page and column breaks
constexpr uint32_t Dash = 64;
constexpr uint32_t WordEnd = Space | Tab | Breaks | Dash;

// Whether ACh is of one of the classes of ASet.
constexpr bool Terminates(uint32_t ASet, char16_t ACh) {
  if (ASet & Always) return true;
  if ((ASet & NotSpace) && !TdxCharacters::IsSpace(ACh)) return true;
  if ((ASet & NotDash) && !TdxCharacters::IsDash(ACh)) return true;
  if ((ASet & Space) && TdxCharacters::IsSpace(ACh)) return true;
  if ((ASet & Tab) && ACh == TdxCharacters::TabMark) return true;
  if ((ASet & Breaks) && TdxCharacters::IsBreak(ACh)) return true;
  return (ASet & Dash) && TdxCharacters::IsDash(ACh);
}
}  // namespace TdxTerminators

using TdxBoxInfoList = std::vector<std::unique_ptr<TdxBoxInfo>>;

class TdxCharacterFormatterStateBase {
public:
  explicit TdxCharacterFormatterStateBase(TdxParagraphCharacterFormatter& AFormatter) : FFormatter(AFormatter) {}
  virtual ~TdxCharacterFormatterStateBase() = default;

  virtual TdxCharacterFormatterState GetType() const = 0;
  virtual bool GetFormattingComplete() const { return false; }
  // Cuts one box from the current character on.
  virtual void ContinueFormat();
  virtual bool IsTerminatorChar(char16_t ACh) const = 0;
  // Whether the box ends before the current character for a line may break there.
  virtual bool BreaksBeforeCurrentChar() const { return false; }
  virtual bool MaxTextLengthExceeded(const TdxBoxInfo&) const { return false; }
  virtual TdxCharacterFormatterState GetDashState() const { return TdxCharacterFormatterState::FirstDash; }

protected:
  virtual void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) = 0;
  virtual void MeasureBoxContent(TdxBoxInfo& ABoxInfo) = 0;

  // Measured now, deferred (text) or left at size zero (layout-dependent text).
  enum class TMeasure : uint8_t { Now, Deferred, Never };
  void AppendBoxCore(std::unique_ptr<TdxBox> ABox, TMeasure AMeasure, std::unique_ptr<TdxBoxInfo>& ABoxInfo);
  void SwitchToNextState();
  TdxCharacterFormatterState GetNextState();
  void FinishParagraph();
  void FinishSection();
  void ContinueFormatByCharacter(std::unique_ptr<TdxBoxInfo>& ABoxInfo);
  TdxParagraphCharacterIterator& GetIterator() const;
  TdxBoxMeasurer& GetMeasurer() const;

  TdxParagraphCharacterFormatter& FFormatter;
};

// A state whose box ends before the first character of ATerminators' classes.
template <TdxCharacterFormatterState AType, uint32_t ATerminators>
class TdxCharacterFormatterStateOf : public TdxCharacterFormatterStateBase {
public:
  using TdxCharacterFormatterStateBase::TdxCharacterFormatterStateBase;
  TdxCharacterFormatterState GetType() const override { return AType; }
  bool IsTerminatorChar(char16_t ACh) const override { return TdxTerminators::Terminates(ATerminators, ACh); }
};

class TdxCharacterFormatterStartState : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::Start, TdxTerminators::Always> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;
  void ContinueFormat() override { SwitchToNextState(); }

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>&) override {}
  void MeasureBoxContent(TdxBoxInfo&) override {}
};

class TdxCharacterFormatterFinalState : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::Final, TdxTerminators::Always> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;
  bool GetFormattingComplete() const override { return true; }
  void ContinueFormat() override {}

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>&) override {}
  void MeasureBoxContent(TdxBoxInfo&) override {}
};

class TdxCharacterFormatterSpacesState : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::Spaces, TdxTerminators::NotSpace> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override;
};

class TdxCharacterFormatterTabState : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::Tab, TdxTerminators::Always> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override;
};

// A run of dashes: the first dash alone, then the rest together.
template <TdxCharacterFormatterState AType, uint32_t ATerminators>
class TdxCharacterFormatterDashStateOf : public TdxCharacterFormatterStateOf<AType, ATerminators> {
public:
  using TdxCharacterFormatterStateOf<AType, ATerminators>::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo&) override {}
};

class TdxCharacterFormatterDashState : public TdxCharacterFormatterDashStateOf<TdxCharacterFormatterState::Dash, TdxTerminators::NotDash> {
public:
  using TdxCharacterFormatterDashStateOf::TdxCharacterFormatterDashStateOf;
};

class TdxCharacterFormatterFirstDashState : public TdxCharacterFormatterDashStateOf<TdxCharacterFormatterState::FirstDash, TdxTerminators::Always> {
public:
  using TdxCharacterFormatterDashStateOf::TdxCharacterFormatterDashStateOf;
  TdxCharacterFormatterState GetDashState() const override { return TdxCharacterFormatterState::Dash; }
};

class TdxCharacterFormatterSeparatorState : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::Separator, TdxTerminators::WordEnd> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override;
};

class TdxCharacterFormatterLineBreak : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::LineBreak, TdxTerminators::Always> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override;
};

class TdxCharacterFormatterPageBreak : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::PageBreak, TdxTerminators::Always> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override;
};

class TdxCharacterFormatterColumnBreak : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::ColumnBreak, TdxTerminators::Always> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override;
};

class TdxCharacterFormatterTextState : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::Text, TdxTerminators::WordEnd> {
public:
  // One measurement stays bounded: a longer word continues in the next box.
  static constexpr int32_t MaxTextLength = 3000;
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;
  bool MaxTextLengthExceeded(const TdxBoxInfo& ABoxInfo) const override;
  // East Asian text is cut where a line may break: between ideographs, say.
  bool BreaksBeforeCurrentChar() const override;
  // Whether a text box ends between two characters of one run that are no terminators.
  static bool CutsBetween(char16_t APrevious, char16_t ACurrent);

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo&) override {}
};

class TdxCharacterFormatterInlineObjectState : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::InlineObject, TdxTerminators::WordEnd> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override;
};

// Dashes do not end it: a page number stays one box.
class TdxCharacterFormatterLayoutDependentTextState
    : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::LayoutDependentText, TdxTerminators::Space | TdxTerminators::Tab | TdxTerminators::Breaks> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo&) override {}
};

class TdxCharacterFormatterFloatingObjectState
    : public TdxCharacterFormatterStateOf<TdxCharacterFormatterState::FloatingObject, TdxTerminators::WordEnd> {
public:
  using TdxCharacterFormatterStateOf::TdxCharacterFormatterStateOf;

protected:
  void AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) override;
  void MeasureBoxContent(TdxBoxInfo& ABoxInfo) override { ABoxInfo.SetSize({}); }
};

class TdxParagraphCharacterFormatter {
public:
  TdxParagraphCharacterFormatter(TdxSimplePieceTable& APieceTable, TdxBoxMeasurer& AMeasurer);
  ~TdxParagraphCharacterFormatter();
  TdxParagraphCharacterFormatter(const TdxParagraphCharacterFormatter&) = delete;
  TdxParagraphCharacterFormatter& operator=(const TdxParagraphCharacterFormatter&) = delete;

  // Cuts the iterator's paragraph into boxes and measures them.
  void Format(std::unique_ptr<TdxParagraphCharacterIterator> AIterator);
  // Cuts again only the edited boxes of the paragraph's collection (see
  // TdxParagraphBoxCollection), or all of it where the edits reach its start.
  void FormatEdited(std::unique_ptr<TdxParagraphCharacterIterator> AIterator);
  bool FormatParagraph(std::unique_ptr<TdxParagraphCharacterIterator> AIterator);
  void BeginParagraph(bool ABeginFromParagraphStart, bool AParagraphFrameStarted);
  void MeasureTextBoxes();
  // The list number of a paragraph in a list, with its separator.
  void FormatNumberingListBoxes();
  TdxNumberingListBox* CreateNumberingListBox(char16_t ASeparatorChar, const TdxFormatterPosition& APosition);
  TdxReference<TdxBox> CreateSeparatorBox(char16_t ASeparator, const TdxFormatterPosition& APosition);
  void AddTextBoxToQueue(TdxBox* ABox, std::unique_ptr<TdxBoxInfo> ABoxInfo);
  void ChangeState(TdxCharacterFormatterState AStateType) { FState = FStates[static_cast<size_t>(AStateType)].get(); }
  // TdxSingleSpaceBox for one space, else TdxSpaceBoxa.
  static std::unique_ptr<TdxBox> GetSpaceBoxTemplate(const TdxBoxInfo& ABoxInfo);

  TdxCharacterFormatterStateBase& State() const { return *FState; }
  TdxParagraphCharacterIterator& Iterator() const { return *FIterator; }
  TdxBoxMeasurer& Measurer() const { return *FMeasurer; }
  TdxSimplePieceTable& PieceTable() const { return *FPieceTable; }
  TdxParagraphBoxCollection& BoxCollection() const;
  // Appends to the paragraph's boxes, which then hold the box.
  TdxBox* AddBox(std::unique_ptr<TdxBox> ABox);

private:
  // The index of the box to cut again from, -1 to cut all.
  int32_t EditedRestartIndex(TdxParagraphBoxCollection& ABoxes) const;
  bool MarkReformattedRunsEdited(const TdxSimpleParagraph& AParagraph, TdxParagraphBoxCollection& ABoxes) const;
  // Cuts from the iterator's position until a box cut is the old box at or after
  // AFirstOld that starts where it starts; the index of that old box, else the count.
  int32_t CutUntilOldBoxMet(const TdxParagraphBoxCollection& ABoxes, int32_t AFirstOld);
  // Whether the old box is the one cut: the boxes after it then are the old ones.
  bool IsSameBox(const TdxBox& AOld, const TdxBox& ACut) const;
  void DropCutBoxesFrom(size_t AIndex);
  void CreateStates();
  template <class... TStates>
  void AddStates();
  void AddState(std::unique_ptr<TdxCharacterFormatterStateBase> AState);

  TdxSimplePieceTable* FPieceTable;
  TdxBoxMeasurer* FMeasurer;
  std::unique_ptr<TdxParagraphCharacterIterator> FIterator;
  TdxCharacterFormatterStateBase* FState = nullptr;
  // While edited boxes are cut again, the boxes cut go here instead of the collection.
  std::vector<TdxReference<TdxBox>>* FCutBoxes = nullptr;
  std::array<std::unique_ptr<TdxCharacterFormatterStateBase>, TdxCharacterFormatterStateCount> FStates;
  TdxBoxInfoList FTextBoxInfos;
  std::vector<TdxBox*> FTextBoxes;
};
