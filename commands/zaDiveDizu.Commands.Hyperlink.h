#pragma once

#include "commands/zaDiveDizu.Commands.Fields.h"
#include "commands/zaDiveDizu.Commands.MultiCommand.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Creating, editing, removing and following hyperlinks. The dialog command selects the
// word at the caret, opens the dialog in insert or edit mode by what is selected and
// applies its answer; following a link opens a web or mail address, a local file after
// the user confirmed it, or a bookmark in any story of the document.

class IdxInnerControl;
class TdxBookmark;
class TdxPieceTable;

// The product the messages of following a link are registered under.
inline constexpr std::string_view HyperlinkTextsProductKey = "VelmoEditor.Hyperlinks";

// ---- where a followed link may lead ----

enum class TdxHyperlinkTargetKind : uint8_t { Address, File, Refused };

// What following a link would open: an address the desktop opens without asking, a
// local file to open only once the user agreed, or nothing.
struct TdxHyperlinkTarget {
  TdxHyperlinkTargetKind Kind = TdxHyperlinkTargetKind::Refused;
  std::u16string Address;
  std::filesystem::path File;
};

// AUrl as the link names it; a relative path lies beside ADocumentFileName (none when the
// document was never saved, and then it is refused).
TdxHyperlinkTarget ResolveHyperlinkTarget(const std::u16string& AUrl, const std::u16string& ARelativePath,
                                          const std::u16string& ADocumentFileName);

// ---- the dialog ----

// An empty selection outside a link becomes the selection of the word at the caret.
class TdxSelectTextForHyperlinkCommand : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;
  static TdxString GetMenuCaption() { return {}; }
  static TdxString GetDescription() { return {}; }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }

  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return true; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
  void ChangeSelectionStart(TdxSelection& ASelection, int32_t ALogPosition) override;
  bool PerformChangeSelection() override;
};

// Opens the dialog for the first selected link, or to insert one; after OK the caret
// stands just behind the link.
class TdxShowHyperlinkFormCoreCommand : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;
  static TdxString GetMenuCaption() { return {}; }
  static TdxString GetDescription() { return {}; }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }

  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
  bool PerformChangeSelection() override;
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  virtual void ShowInsertHyperlinkForm();
  virtual void ShowEditHyperlinkForm();
  virtual bool IsTableCorrectlySelected();

private:
  void CreateHyperlink(const TdxHyperlinkInfo& AInfo, TdxTextToDisplaySource ASource, const TdxString& AText,
                       const TdxRunInfo& ARunInfo);
  void ChangeHyperlink(const TdxHyperlinkInfo& AInfo, TdxTextToDisplaySource ASource, const TdxString& AText);

  TdxField* FHyperlinkField = nullptr;
  bool FShouldChangeSelection = false;
};

class TdxShowHyperlinkFormCommand : public TdxMultiCommand {
public:
  using TdxMultiCommand::TdxMultiCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\Hyperlink.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowHyperlinkFormCommand>();
  }
  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteAllAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAllAvailable;
  }
  bool GetShowsModalDialog() const override { return true; }

protected:
  void CreateCommands() override;
};

class TdxCreateHyperlinkContextMenuItemCommand : public TdxShowHyperlinkFormCommand {
public:
  using TdxShowHyperlinkFormCommand::TdxShowHyperlinkFormCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxCreateHyperlinkContextMenuItemCommand>();
  }
};

class TdxEditHyperlinkCommand : public TdxShowHyperlinkFormCommand {
public:
  using TdxShowHyperlinkFormCommand::TdxShowHyperlinkFormCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEditHyperlinkCommand>();
  }
};

// ---- making a link ----

// The ALength characters at ALogPosition become a link; a range from a table cell to
// beyond it splits the table first.
class TdxCreateHyperlinkCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  explicit TdxCreateHyperlinkCommand(IzaDiveDizuControl* AControl) : TzaDiveDizuMenuItemSimpleCommand(AControl) {}
  TdxCreateHyperlinkCommand(IzaDiveDizuControl* AControl, int32_t ALength, int32_t ALogPosition,
                            const TdxHyperlinkInfo& AHyperlinkInfo);
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxCreateHyperlinkCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // True when the table at AStart was split at its row.
  virtual bool SplitTable(int32_t AStart, int32_t AEnd);

  TdxHyperlinkInfo* HyperlinkInfo() const { return FHyperlinkInfo.get(); }
  void SetHyperlinkInfo(const TdxHyperlinkInfo& AValue);
  void SetLength(int32_t AValue) { FLength = AValue; }
  void SetLogPosition(int32_t AValue) { FLogPosition = AValue; }

private:
  std::unique_ptr<TdxHyperlinkInfo> FHyperlinkInfo;
  int32_t FLength = 0;
  int32_t FLogPosition = 0;
};

// New text in place of the selection, made a link, in one undo step.
class TdxInsertHyperlinkCommand : public TdxTransactedMultiCommand {
public:
  using TdxTransactedMultiCommand::TdxTransactedMultiCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertHyperlinkCommand>();
  }
  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteAllAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAllAvailable;
  }
  void ForceExecuteCore(IdxCommandUIState* AState) override;

  std::u16string Text();
  void SetText(std::u16string AValue);
  TdxHyperlinkInfo* HyperlinkInfo();
  void SetHyperlinkInfo(const TdxHyperlinkInfo& AValue);

protected:
  void CreateCommands() override;

private:
  TdxInsertTextCommand& InsertText();
  TdxCreateHyperlinkCommand& Create();
};

// ---- commands on one link ----

// The field given, else the link at the caret, else the one link the selection touches.
class TdxHyperlinkFieldCommandBase : public TdxFieldBasedDiveDizuMenuItemSimpleCommand {
public:
  explicit TdxHyperlinkFieldCommandBase(IzaDiveDizuControl* AControl, TdxField* AField = nullptr)
      : TdxFieldBasedDiveDizuMenuItemSimpleCommand(AControl, AField), FGivenField(AField != nullptr) {}
  bool ValidateField() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // A field without a link's information raises the argument error naming "field".
  virtual void EnsureFieldIsHyperlink(const TdxField& AField);
  virtual bool IsTableCorrectlySelected();

protected:
  bool IsEnabled();

private:
  // A link clicked while the selection lies elsewhere (a modifier click) is still the one to follow.
  bool FGivenField;
};

class TdxModifyHyperlinkCommandBase : public TdxHyperlinkFieldCommandBase {
public:
  using TdxHyperlinkFieldCommandBase::TdxHyperlinkFieldCommandBase;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

class TdxFollowHyperlinkCommand : public TdxHyperlinkFieldCommandBase {
public:
  using TdxHyperlinkFieldCommandBase::TdxHyperlinkFieldCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxFollowHyperlinkCommand>();
  }
  void ExecuteCore() override;

  // Web and mail addresses open at once, local files once the user agreed; anything
  // else is refused with a message.
  virtual void NavigateToExternalUri(const TdxHyperlinkInfo& AHyperlinkInfo);
  virtual void NavigateToBookmark(const TdxString& AAnchor);
  virtual void ChangeActivePieceTable(TdxBookmark& ABookmark);
  virtual void SelectBookmark(TdxBookmark& ABookmark);
  virtual void MakeHeaderFooterActive(TdxPieceTable& APieceTable);
  virtual void MoveToPieceTableStart();
  // The first bookmark of any story, hidden ones included, named so in any letter case.
  virtual TdxBookmark* FindBookmarkByName(const TdxString& AName);

private:
  bool ConfirmOpenFile(const std::filesystem::path& AFileName);
};

// Through the control's click handling, without the modifier-key requirement.
class TdxOpenHyperlinkCommand : public TdxHyperlinkFieldCommandBase {
public:
  using TdxHyperlinkFieldCommandBase::TdxHyperlinkFieldCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxOpenHyperlinkCommand>();
  }
  void ExecuteCore() override;
};

// The result text stays, plain again; the code goes.
class TdxRemoveHyperlinkFieldCommand : public TdxModifyHyperlinkCommandBase {
public:
  using TdxModifyHyperlinkCommandBase::TdxModifyHyperlinkCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"SpreadSheet\\DeleteHyperlink.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxRemoveHyperlinkFieldCommand>();
  }
  void ExecuteCore() override;
};

// The hyperlink commands with identifiers, in identifier order.
std::span<const TdxControlCommandClass* const> HyperlinkCommandClasses();
void RegisterHyperlinkCommands(IdxInnerControl& AControl);
