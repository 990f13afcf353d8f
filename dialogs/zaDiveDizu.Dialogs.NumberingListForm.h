#pragma once

// What the list dialogs decide and how it reaches the document. The dialogs never
// change the document themselves: they choose an abstract list (a gallery entry, a
// customised copy of one, or the None list) and an apply scope; the controller here
// carries that out in one update of the model. The level-editing controllers of the
// Customize dialogs work on private copies of the levels and copy them back on OK.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <functional>
#include <memory>
#include <vector>

class TdxDocumentModel;
class TdxParagraph;
enum class TdxInsertListMode : uint8_t;

enum class TdxNumberingListApplyScope : uint8_t {
  RestartNumbering = 0,
  ModifyCurrentList = 1,
  ContinuePreviousList = 2,
  ToSelectedText = 3
};

using TdxParagraphList = std::vector<TdxParagraph*>;

// ABody inside one update of AModel, closed on every path.
template <class TModel, class TBody>
void InListModelUpdate(TModel& AModel, TBody&& ABody) {
  AModel.BeginUpdate();
  TryFinally(ABody, [&] { AModel.EndUpdate(); });
}

// The levels a Customize dialog edits (not owned) and the level it starts on.
class TdxBaseNumberingListFormControllerParameters : public TdxFormControllerParameters {
public:
  TdxBaseNumberingListFormControllerParameters(IzaDiveDizuControl* AControl, const TdxListLevelCollection& ALevels,
                                               int32_t ALevelIndex)
      : TdxFormControllerParameters(AControl), FLevelIndex(ALevelIndex), FLevels(&ALevels) {}
  int32_t LevelIndex() const { return FLevelIndex; }
  const TdxListLevelCollection& Levels() const { return *FLevels; }

private:
  int32_t FLevelIndex;
  const TdxListLevelCollection* FLevels;
};

// The start number the numbered Customize dialogs put into the edited level.
class TdxSimpleNumberingListFormControllerParameters : public TdxBaseNumberingListFormControllerParameters {
public:
  TdxSimpleNumberingListFormControllerParameters(IzaDiveDizuControl* AControl, const TdxListLevelCollection& ALevels,
                                                 int32_t ALevelIndex, int32_t AStartNumber)
      : TdxBaseNumberingListFormControllerParameters(AControl, ALevels, ALevelIndex), FStartNumber(AStartNumber) {}
  int32_t StartNumber() const { return FStartNumber; }

private:
  int32_t FStartNumber;
};

// Applies a chosen list to the selected paragraphs by one of four scopes.
class TdxNumberingListFormController : public TdxFormController {
public:
  explicit TdxNumberingListFormController(const TdxNumberingListFormControllerParameters& AParameters);
  ~TdxNumberingListFormController() override;

  TdxDocumentModel& GetDocumentModel() const;
  IzaDiveDizuControl* Control() const { return FControl; }
  const TdxParagraphList& Paragraphs() const { return FParagraphs; }
  int32_t LevelIndex() const { return FLevelIndex; }

  bool AreThereParagraphsInList() const;
  bool AreThereParagraphsInDifferentLists() const;
  // The list of the first selected paragraph that is in one; -1 when none is.
  int32_t GetFirstNumberingListIndex() const;
  // That list when the selection holds one list only; else -1.
  int32_t GetSelectedParagraphsListIndex() const;
  // None for different lists; the None list when no paragraph is in a list.
  TdxAbstractNumberingList* GetSelectedAbstractNumberingList();
  // Recognised by identity; lives in a private model of its own.
  TdxAbstractNumberingList* GetNoneList();
  static TdxAbstractNumberingList& CreateAbstractNumberingListCopy(TdxDocumentModel& ATargetModel,
                                                                   TdxAbstractNumberingList& ASource);

  // The four inputs the form helper writes just before ApplyChanges.
  void SetNewAbstractList(TdxAbstractNumberingList* AValue) { FNewAbstractList = AValue; }
  void SetApplyScope(TdxNumberingListApplyScope AValue) { FApplyScope = AValue; }
  void SetNewListIndex(int32_t AValue) { FNewListIndex = AValue; }
  void SetNewListType(TzaDiveDizuNumberingType AValue) { FNewListType = AValue; }

  // One update of the control and of the model, closed on every path.
  void ApplyChanges() override;
  TdxInsertListMode CalculateListInsertionMode();

protected:
  virtual void ApplyChangesToSelectedText();
  void ApplyChangesCore();
  void ApplyChangesRestartNumbering();
  void ApplyChangesModifyCurrentList();
  void ApplyChangesContinuePreviousList();
  void UpdateParagraphsDown(int32_t AOldListIndex, int32_t ANewListIndex);
  void ModifyParagraph(TdxParagraph& AParagraph, int32_t ANewListIndex);
  void ModifyNumberingListLevel(TdxNumberingList& AList, int32_t ALevelIndex);
  void RemoveNumberingList();

private:
  bool CanChangeCurrentList() const { return AreThereParagraphsInList() && !AreThereParagraphsInDifferentLists(); }

  std::unique_ptr<TdxDocumentModel> FFakeDocumentModel;
  std::unique_ptr<TdxAbstractNumberingList> FNoneList;
  int32_t FSelectedParagraphsListIndex = -1;
  int32_t FNewListIndex = -1;
  int32_t FLevelIndex = 0;
  IzaDiveDizuControl* FControl;
  TdxParagraphList FParagraphs;
  TdxAbstractNumberingList* FNewAbstractList = nullptr;
  TdxNumberingListApplyScope FApplyScope = TdxNumberingListApplyScope::ToSelectedText;
  TzaDiveDizuNumberingType FNewListType = TzaDiveDizuNumberingType::Bullet;
};

// What the form helper asks of the Bullets and Numbering form.
class IzaDiveDizuNumberingListForm {
public:
  virtual ~IzaDiveDizuNumberingListForm() = default;
  // The list selected in the gallery of the active tab; none without a selection.
  virtual TdxAbstractNumberingList* GetActiveGallerySelectedList() = 0;
  virtual TdxNumberingListFormController& GetController() = 0;
  virtual bool GetContinuePreviousList() = 0;
  virtual bool GetRestartNumbering() = 0;
  virtual void SetContinuePreviousList(bool AValue) = 0;
  virtual void SetRestartNumbering(bool AValue) = 0;
  // Runs a numbered (or, with AMultiLevel, outline) Customize dialog on ALevels with
  // AStart in the edited level; true when it ended with OK.
  virtual bool ExecuteNumberingListFormCore(const TdxListLevelCollection& ALevels, int32_t AStart,
                                            bool AMultiLevel) = 0;
  virtual bool IsBulletedTabSelected() = 0;
  virtual bool IsNumberedTabSelected() = 0;
  virtual bool IsOutlineNumberedTabSelected() = 0;
};

// Turns the state of the Bullets and Numbering form into an apply scope, a list type,
// a list to continue and the start number the Customize dialogs offer.
class TdxNumberingListFormHelper {
public:
  explicit TdxNumberingListFormHelper(IzaDiveDizuNumberingListForm& AOwner)
      : FOwner(&AOwner), FController(&AOwner.GetController()) {}

  void ApplyChanges(TdxAbstractNumberingList* AList, TdxNumberingListApplyScope AScope, int32_t ANewListIndex,
                    TzaDiveDizuNumberingType ANewListType);
  void ApplyChanges(TdxAbstractNumberingList* AList);
  void ApplyChangesWithoutCustomization();
  // Runs the Customize dialog for ASourceList (a private copy) and applies its result.
  void ShowNumberingListFormCore(TdxAbstractNumberingList& ASourceList, bool AMultiLevel);
  // The start number the Customize dialog offers: never read outside the counters.
  int32_t CalculateStartNumber(const std::vector<int32_t>& ACounters, bool AHasListParagraph);

  const TdxParagraphList& GetParagraphs() const { return FController->Paragraphs(); }
  TdxParagraph* GetFirstParagraphInList() const;
  bool AreThereParagraphsInList() const { return GetFirstParagraphInList() != nullptr; }
  bool DoSelectedParagraphsHaveDifferentNumberingLists() const;
  int32_t GetIndexOfParagraphInListBeforeCurrent() const;
  bool IsParagraphInDifferentListFromCurrent(int32_t AParagraphIndex) const;
  bool IsSelectedParagraphsBulletedLists() const;

private:
  TdxParagraph& ParagraphAt(int32_t AIndex) const;
  int32_t ListIndexOfParagraph(int32_t AParagraphIndex) const;
  std::vector<int32_t> CountersAt(const TdxParagraph& AParagraph) const;
  void KeepCurrentListStart(TdxAbstractNumberingList& ASourceList) const;

  IzaDiveDizuNumberingListForm* FOwner;
  TdxNumberingListFormController* FController;
};

// ---- the level-editing controllers of the Customize dialogs ----

class TdxBulletedListFormController : public TdxFormController {
public:
  explicit TdxBulletedListFormController(const TdxBaseNumberingListFormControllerParameters& AParameters);

  TdxListLevel& GetEditedLevel() const;
  TdxListLevel& GetEditedLevel(int32_t AIndex) const;
  int32_t EditedLevelIndex() const { return FEditedLevelIndex; }
  void SetEditedLevelIndex(int32_t AValue) { FEditedLevelIndex = AValue; }
  const TdxListLevelCollection& EditedLevels() const { return FEditedLevels; }

  TdxCharacterProperties& CharacterProperties() const { return GetEditedLevel().GetCharacterProperties(); }
  const TdxString& DisplayFormat() const;
  void SetDisplayFormat(const TdxString& AValue);
  int32_t LeftIndent() const;
  void SetLeftIndent(int32_t AValue);
  int32_t FirstLineIndent() const;
  void SetFirstLineIndent(int32_t AValue);
  TzaDiveDizuParagraphFirstLineIndent FirstLineIndentType() const;
  void SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue);
  // Both values in model units; nothing when either is null.
  void AssignControllerIndentValues(const TdxNullableValue<int32_t>& AAlignedAt,
                                    const TdxNullableValue<int32_t>& AIndentAt);
  // Every source level takes its edited copy.
  void ApplyChanges() override;

protected:
  // Runs AChange on the edited level inside one update of its document.
  void ChangeEditedLevel(const std::function<void(TdxListLevel&)>& AChange);
  virtual void InitializeController();

private:
  const TdxListLevelCollection* FSourceLevels;
  TdxListLevelCollection FEditedLevels;
  int32_t FEditedLevelIndex;
};

class TdxSimpleNumberingListController : public TdxBulletedListFormController {
public:
  explicit TdxSimpleNumberingListController(const TdxSimpleNumberingListFormControllerParameters& AParameters);

  int32_t Start() const;
  void SetStart(int32_t AValue);
  TzaDiveDizuNumberingFormat Format() const;
  void SetFormat(TzaDiveDizuNumberingFormat AValue);
  TdxListNumberAlignment Alignment() const;
  void SetAlignment(TdxListNumberAlignment AValue);
};

class TdxMultiLevelNumberingListFormController : public TdxSimpleNumberingListController {
public:
  using TdxSimpleNumberingListController::TdxSimpleNumberingListController;
  // U+0009, U+0020, or U+0000 for none.
  char16_t Separator() const;
  void SetSeparator(char16_t AValue);
};
