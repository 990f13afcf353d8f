/*
 * Declares the commands that move the caret between the main text and the headers and footers,
 * create missing ones and flip the settings that decide which one a page shows. An activation
 * needs a story, its section and a page, and these travel together in an IdxPieceTableProvider.
 * Insert and core commands change the model, while the multi commands around them carry the
 * enabling rules and the transaction. Walking is split off into calculators, which find the next
 * place and can create a story there. Headers and footers share their logic in templates over the
 * kind T, and small subclasses supply the container, the page area and the texts. The layout has
 * to place the caret before a page or section can be read from it.
 */
#pragma once

#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// Opening, creating, leaving and walking through the page headers and footers in the
// print layout view, and the three settings that choose which one a page shows: a
// different first page per section, different odd and even pages for the document and
// a section's link to the previous section's header or footer. Editing one makes its
// story the active one for the section it is shown for, on a preferred page.

class IdxInnerControl;
// The layout classes appear below only behind pointers and references, so these declarations are
// enough; code that calls into them has to include their definitions.
class TdxDocumentLayoutPosition;
class TdxPage;
class TdxPageArea;

// ---- where the caret goes ----

class IdxPieceTableProvider {
public:
  virtual ~IdxPieceTableProvider() = default;
  virtual TdxPieceTable* GetPieceTable() const = 0;
  virtual TdxSection* GetSection() const = 0;
  // The story alone does not say where the caret goes, because one header or footer can be shown
  // on many pages. The index picks the page among them.
  virtual int32_t GetPreferredPageIndex() const = 0;
};

using TdxPieceTableProviderReference = std::shared_ptr<IdxPieceTableProvider>;

// Answers with values fixed at construction, for a story that exists already. It holds bare
// pointers and owns neither the story nor the section, so both have to outlive it.
class TdxExplicitPieceTableProvider : public IdxPieceTableProvider {
public:
  // The page index comes second here and the section last, while the fields and
  // MakeHeaderFooterActive further down put the section before the page.
  TdxExplicitPieceTableProvider(TdxPieceTable* APieceTable, int32_t APreferredPageIndex, TdxSection* ASection)
      : FPieceTable(APieceTable), FSection(ASection), FPreferredPageIndex(APreferredPageIndex) {}
  TdxPieceTable* GetPieceTable() const override { return FPieceTable; }
  TdxSection* GetSection() const override { return FSection; }
  int32_t GetPreferredPageIndex() const override { return FPreferredPageIndex; }

private:
  TdxPieceTable* FPieceTable;
  TdxSection* FSection;
  int32_t FPreferredPageIndex;
};

// Asks its functions at the moment it is asked: for a story a command has yet to create.
class TdxFakePieceTableProvider : public IdxPieceTableProvider {
public:
  // Nothing is cached: each getter calls its function again, so an answer may change between two
  // calls, from null to a new story for example. Whatever the functions capture must live as long
  // as the provider, and an empty function throws std::bad_function_call when its getter is
  // called.
  TdxFakePieceTableProvider(std::function<TdxPieceTable*()> AGetPieceTable, std::function<TdxSection*()> AGetSection,
                            std::function<int32_t()> AGetPreferredPageIndex)
      : FGetPieceTable(std::move(AGetPieceTable)),
        FGetSection(std::move(AGetSection)),
        FGetPreferredPageIndex(std::move(AGetPreferredPageIndex)) {}
  TdxPieceTable* GetPieceTable() const override { return FGetPieceTable(); }
  TdxSection* GetSection() const override { return FGetSection(); }
  int32_t GetPreferredPageIndex() const override { return FGetPreferredPageIndex(); }

private:
  std::function<TdxPieceTable*()> FGetPieceTable;
  std::function<TdxSection*()> FGetSection;
  std::function<int32_t()> FGetPreferredPageIndex;
};

// Where a walk to the next or previous header or footer lands: an existing one on a
// page, one to create there, or nowhere.
class TdxNextHeaderFooterInfo {
public:
  static std::unique_ptr<TdxNextHeaderFooterInfo> CreateNoJump();
  static std::unique_ptr<TdxNextHeaderFooterInfo> CreateJumpToExisting(TdxSectionHeaderFooterBase* AHeaderFooter,
                                                                       TdxPage* APage, TdxSection* ASection);
  static std::unique_ptr<TdxNextHeaderFooterInfo> CreateJumpToNonExisting(TdxPage* APage, TdxSection* ASection,
                                                                          TzaDiveDizuHeaderFooterType AType);
  // The pointers encode three outcomes. With all three set the story exists and both tests are
  // true. With only page and section set this test is false and GetCanGoOrCreate is true, so a
  // story of Type() must be created before the jump. With the page or section null both are false
  // and there is nowhere to go.
  bool GetCanGo() const { return FHeaderFooter && FPage && FSection; }
  bool GetCanGoOrCreate() const { return FPage && FSection; }

  TdxSectionHeaderFooterBase* HeaderFooter() const { return FHeaderFooter; }
  TdxPage* Page() const { return FPage; }
  TdxSection* Section() const { return FSection; }
  // Matters for a story still to be created. Odd is also the initial value, so it says nothing by
  // itself; test GetCanGoOrCreate before relying on it.
  TzaDiveDizuHeaderFooterType Type() const { return FType; }

private:
  // None of the three objects is owned. The page belongs to the layout, so a result should be used
  // before the layout is rebuilt and not be kept for a later command.
  TdxSectionHeaderFooterBase* FHeaderFooter = nullptr;
  TdxPage* FPage = nullptr;
  TdxSection* FSection = nullptr;
  TzaDiveDizuHeaderFooterType FType = TzaDiveDizuHeaderFooterType::Odd;
};

// ---- the framework ----

class TdxMakeHeaderFooterActiveCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  // The constructor only stores the provider and asks it nothing, so the command can be built
  // before its story exists, as long as the story is there when the command runs. Shared ownership
  // keeps the provider alive for the command after its creator has let go of it.
  TdxMakeHeaderFooterActiveCommand(IzaDiveDizuControl* AControl, TdxPieceTableProviderReference APieceTableProvider)
      : TzaDiveDizuMenuItemSimpleCommand(AControl), FPieceTableProvider(std::move(APieceTableProvider)) {}
  // The static texts can be read from the class without an object, and the virtual GetObject pair
  // below returns the same texts from an object. Both ways have to agree.
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  void ExecuteCore() override;
  // Leaves the state as it was passed in, so this command never disables itself. Whoever runs it
  // has to have checked that the header or footer may be entered.
  void UpdateUIStateCore(IdxCommandUIState*) override {}

private:
  TdxPieceTableProviderReference FPieceTableProvider;
};

// Enabled in the print layout view only from the main text (the edit commands) or
// only from inside a header or footer (all others), over sections the user may edit.
class TdxHeaderFooterRelatedMultiCommandBase : public TdxTransactedMultiCommand {
public:
  explicit TdxHeaderFooterRelatedMultiCommandBase(IzaDiveDizuControl* AControl) : TdxTransactedMultiCommand(AControl) {}

  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteAllAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAllAvailable;
  }
  // False does not mean that the command works anywhere: it asks for a header or footer to be
  // active, just as true asks for the main text. A command meant for both places needs its own
  // UpdateUIStateCore, since this switch has no third value.
  virtual bool GetCanExecuteOnlyInMainPieceTable() const { return false; }
  // The caret brought up to the page area; false while the layout cannot place it.
  virtual bool UpdateLayoutPositionToPageArea();
  virtual void GoToExistingHeaderFooter(const TdxPieceTableProviderReference& APieceTableProvider);
  // For a story that is already at hand, where the overload above also takes a provider whose
  // story comes later. A derived class that overrides just one of the two hides the other from
  // calls made through that class, unless it adds a using-declaration.
  virtual void GoToExistingHeaderFooter(TdxSectionHeaderFooterBase* AHeaderFooter, int32_t APreferredPageIndex,
                                        TdxSection* ASection);
  // The page is its section's first: page 0, or the page before begins in another section.
  bool IsFirstSectionPage(const TdxDocumentLayoutPosition& ALayoutPosition) const;

  void UpdateUIState(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  // No nested commands by default. The classes derived directly from this one override
  // ForceExecuteCore instead, so a new one that does not must fill the list here or it will have
  // nothing to run.
  void CreateCommands() override {}
  // Call UpdateLayoutPositionToPageArea first and go on only if it returned true; before that the
  // position need not reach down to a page area. The result is a reference and not a snapshot, so
  // take the page or section out of it before doing something that moves the caret.
  const TdxDocumentLayoutPosition& CaretLayoutPosition() const;
  // The walking and toggling commands need a story that can hold headers' content.
  void DisableWithoutCompositeContent(IdxCommandUIState* AState);
};

// ---- creating a header or footer ----

class TdxInsertPageHeaderFooterCoreCommandBase : public TdxInsertObjectCommandBase {
public:
  using TdxInsertObjectCommandBase::TdxInsertObjectCommandBase;
  // This base has no template parameter, so code that holds it can get the new story and the
  // provider for it without knowing whether a header or a footer was made.
  virtual TdxPieceTableProviderReference GetPieceTableProvider() = 0;
  // The header or footer now in use for the type in the section; none without a section.
  virtual TdxSectionHeaderFooterBase* ModifyModelCore(TdxSection* ASection) = 0;
};

// A new empty header or footer of the type for the section; neighbours that shared the
// section's former one share the new one.
template <class T>
class TdxInsertPageHeaderFooterCoreCommand : public TdxInsertPageHeaderFooterCoreCommandBase {
public:
  TdxInsertPageHeaderFooterCoreCommand(IzaDiveDizuControl* AControl, TzaDiveDizuHeaderFooterType AType)
      : TdxInsertPageHeaderFooterCoreCommandBase(AControl), FType(AType) {}
  // The one pure virtual this template declares, and so the place where headers and footers part:
  // everything else works on the container it returns. Its T is the T of the created story, so a
  // header cannot be put among the footers by mistake.
  virtual TdxSectionHeadersFooters<T>& GetHeaderFooterContainer(TdxSection& ASection) const = 0;
  virtual T* CreateHeaderFooter(TdxSection& ASection);
  TdxPieceTableProviderReference GetPieceTableProvider() override;
  // Returns the common base class and not T, because the signature comes from the template-free
  // parent. The result can be null, so check it before use.
  TdxSectionHeaderFooterBase* ModifyModelCore(TdxSection* ASection) override;
  void ModifyModel() override;

  TzaDiveDizuHeaderFooterType Type() const { return FType; }

private:
  TzaDiveDizuHeaderFooterType FType;
  // Null in a new command. Until the command has run there is no created story to report, so a
  // provider taken from it earlier must not be asked for its story before then.
  TdxSectionHeaderFooterBase* FInsertedHeaderFooter = nullptr;
  TdxSection* FSection = nullptr;
};

// Inherits the two-argument constructor, so the caller still picks the type; the class itself
// settles only the kind and the texts.
class TdxInsertPageHeaderCoreCommand : public TdxInsertPageHeaderFooterCoreCommand<TdxSectionHeader> {
public:
  using TdxInsertPageHeaderFooterCoreCommand::TdxInsertPageHeaderFooterCoreCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  TdxSectionHeadersFooters<TdxSectionHeader>& GetHeaderFooterContainer(TdxSection& ASection) const override {
    return ASection.Headers();
  }
};

class TdxInsertPageFooterCoreCommand : public TdxInsertPageHeaderFooterCoreCommand<TdxSectionFooter> {
public:
  using TdxInsertPageHeaderFooterCoreCommand::TdxInsertPageHeaderFooterCoreCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  TdxSectionHeadersFooters<TdxSectionFooter>& GetHeaderFooterContainer(TdxSection& ASection) const override {
    return ASection.Footers();
  }
};

// ---- edit, close, go to ----

template <class T>
class TdxEditPageHeaderFooterCommand : public TdxHeaderFooterRelatedMultiCommandBase {
public:
  using TdxHeaderFooterRelatedMultiCommandBase::TdxHeaderFooterRelatedMultiCommandBase;
  bool GetCanExecuteOnlyInMainPieceTable() const override { return true; }
  void ForceExecuteCore(IdxCommandUIState* AState) override;
  // When true a new header or footer is made even where the page shows one.
  bool ForceCreateNewHeader() const { return FForceCreateNewHeader; }
  // Set it before the command runs. It covers footers as well, in spite of its name, because it
  // sits in the shared template. It stays set until changed, so running the same object twice with
  // it on asks for a new story both times.
  void SetForceCreateNewHeader(bool AValue) { FForceCreateNewHeader = AValue; }

protected:
  // Builds a fresh command for each call and hands over its ownership. The type is an argument
  // because it depends on the page and the section's settings, which are known only when the
  // command runs.
  virtual std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<T>> CreateInsertObjectCommand(
      TzaDiveDizuHeaderFooterType AType) = 0;
  // Must lead to the same container that the insert command fills. If the two differed, the edit
  // command would look for the story in one place and create it in another; the shared T makes the
  // compiler reject such a pair.
  virtual TdxSectionHeadersFooters<T>& GetContainer(TdxSection& ASection) = 0;

private:
  bool FForceCreateNewHeader = false;
};

class TdxEditPageHeaderCommand : public TdxEditPageHeaderFooterCommand<TdxSectionHeader> {
public:
  using TdxEditPageHeaderFooterCommand::TdxEditPageHeaderFooterCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  // The doubled backslash is C++ escaping: at run time the name has one, between the folder and
  // Header.png.
  static TdxString GetImageName() { return u"DiveDizu\\Header.png"; }
  // Has to name the class it stands in. After copying a command to start a new one, a class name
  // left behind here still compiles, but the object would then answer with the identity of the
  // other command.
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEditPageHeaderCommand>();
  }

protected:
  std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<TdxSectionHeader>> CreateInsertObjectCommand(
      TzaDiveDizuHeaderFooterType AType) override;
  TdxSectionHeadersFooters<TdxSectionHeader>& GetContainer(TdxSection& ASection) override { return ASection.Headers(); }
};

class TdxEditPageFooterCommand : public TdxEditPageHeaderFooterCommand<TdxSectionFooter> {
public:
  using TdxEditPageHeaderFooterCommand::TdxEditPageHeaderFooterCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\Footer.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEditPageFooterCommand>();
  }

protected:
  std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<TdxSectionFooter>> CreateInsertObjectCommand(
      TzaDiveDizuHeaderFooterType AType) override;
  TdxSectionHeadersFooters<TdxSectionFooter>& GetContainer(TdxSection& ASection) override { return ASection.Footers(); }
};

// Not derived from TdxHeaderFooterRelatedMultiCommandBase, so it gets none of the shared enabling
// rules. Whatever limits this command belongs in its own UpdateUIStateCore, and a change to the
// shared rules does not reach it.
class TdxClosePageHeaderFooterCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Actions\\Close.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxClosePageHeaderFooterCommand>();
  }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// From a footer to the header of its type (T the header), or from a header to its footer;
// a missing one is created first, in the same undo step.
template <class T>
class TdxGoToPageHeaderFooterCommand : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  using TdxTransactedInsertObjectCommand::CreateInsertObjectCommand;
  // The nested commands are made with the type they need; the class answers the texts.
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override { return GetCommandClass(); }
  TdxCommand* GetInsertObjectCommand() override;
  void UpdateUIState(IdxCommandUIState* AState) override;
  // Goes through the virtual GetCommandClass, so each subclass gets its own texts without
  // overriding this method. The result is right only if the subclass names itself in
  // GetCommandClass.
  TdxString GetObjectMenuCaption() const override { return GetCommandClass().GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetCommandClass().GetDescription(); }
  // Not from inside a story of the target's kind.
  virtual bool CanGoFromCurrentSelection() const;
  // The target of the active story's type in the active section; none from another kind.
  virtual T* GetCorrespondingHeaderFooter() const = 0;

protected:
  // The order of the nested commands matters: where the target is missing, its creation must come
  // before the activation, or there would be no story for the caret to enter.
  void CreateCommands() override;
  // Adds an overload that takes the type. Without the using-declaration at the top of the class it
  // would hide the inherited functions of the same name.
  virtual std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<T>> CreateInsertObjectCommand(
      TzaDiveDizuHeaderFooterType AType) = 0;
  // The active story is of the kind this command starts from.
  virtual bool IsInSourceKind() const = 0;
};

class TdxGoToPageHeaderCommand : public TdxGoToPageHeaderFooterCommand<TdxSectionHeader> {
public:
  using TdxGoToPageHeaderFooterCommand::TdxGoToPageHeaderFooterCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\GoToHeader.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxGoToPageHeaderCommand>();
  }
  // Matches by type within one section: from the First footer it looks for the First header, never
  // for the Odd or Even one.
  TdxSectionHeader* GetCorrespondingHeaderFooter() const override;

protected:
  std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<TdxSectionHeader>> CreateInsertObjectCommand(
      TzaDiveDizuHeaderFooterType AType) override;
  // Needed next to GetCorrespondingHeaderFooter because null from that method has two meanings:
  // the caret is in the wrong kind of story, or the target does not exist yet. Only the second may
  // lead to creating one.
  bool IsInSourceKind() const override;
};

class TdxGoToPageFooterCommand : public TdxGoToPageHeaderFooterCommand<TdxSectionFooter> {
public:
  using TdxGoToPageHeaderFooterCommand::TdxGoToPageHeaderFooterCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\GoToFooter.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxGoToPageFooterCommand>();
  }
  TdxSectionFooter* GetCorrespondingHeaderFooter() const override;

protected:
  std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<TdxSectionFooter>> CreateInsertObjectCommand(
      TzaDiveDizuHeaderFooterType AType) override;
  bool IsInSourceKind() const override;
};

// ---- link to previous ----

class TdxToggleHeaderFooterLinkToPreviousCoreCommand : public TdxInsertObjectCommandBase {
public:
  // Written out and not inherited as in most classes here, because FSection has no default value
  // and has to be set during construction.
  explicit TdxToggleHeaderFooterLinkToPreviousCoreCommand(IzaDiveDizuControl* AControl);
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Page;
  }
  void ModifyModel() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // The section of the caret's page area; none while the layout cannot place the caret.
  TdxSection* GetCurrentSectionFromCaretLayoutPosition();

private:
  // Typed by the common base, since this command is no template and handles headers and footers
  // alike.
  TdxSectionHeadersFootersBase* ActiveContainer() const;

  // Flipping the link can change which story the section uses. The story to enter afterwards is
  // therefore kept apart from the one that was active before.
  TdxSectionHeaderFooterBase* FNewActiveHeaderFooter = nullptr;
  TdxSection* FSection;
};

// The command with the Id. It takes the print layout and caret rules from its base, while the core
// command above holds the change to the model.
class TdxToggleHeaderFooterLinkToPreviousCommand : public TdxHeaderFooterRelatedMultiCommandBase {
public:
  using TdxHeaderFooterRelatedMultiCommandBase::TdxHeaderFooterRelatedMultiCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\LinkToPrevious.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleHeaderFooterLinkToPreviousCommand>();
  }
  void ForceExecuteCore(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// ---- walking: the calculators ----

class TdxPrevNextHeaderFooterInfoCalculatorBase : public TzaDiveDizuCaretBasedCommand {
public:
  using TzaDiveDizuCaretBasedCommand::TzaDiveDizuCaretBasedCommand;
  // The pointer stays owned by the calculator. Run the calculator first, and read the result while
  // it is still alive and has not been run again.
  virtual TdxNextHeaderFooterInfo* GetNextHeaderFooterInfo() const = 0;
  virtual TdxSectionHeaderFooterBase* CreateNewHeaderFooter(const TdxNextHeaderFooterInfo& AInfo) = 0;
};

using TdxHeaderFooterTypeList = std::vector<TzaDiveDizuHeaderFooterType>;

// Two sets of subclasses complete this template: the Prev and Next ones decide the direction of
// the walk, and the four classes made by the macro decide which area and section of a page count.
// A rule common to all walks belongs here.
template <class T>
class TdxPrevNextHeaderFooterInfoCalculator : public TdxPrevNextHeaderFooterInfoCalculatorBase {
public:
  using TdxPrevNextHeaderFooterInfoCalculatorBase::TdxPrevNextHeaderFooterInfoCalculatorBase;
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  TdxNextHeaderFooterInfo* GetNextHeaderFooterInfo() const override { return FNextHeaderFooterInfo.get(); }
  TdxSectionHeaderFooterBase* CreateNewHeaderFooter(const TdxNextHeaderFooterInfo& AInfo) override;

  virtual std::unique_ptr<TdxNextHeaderFooterInfo> CalculateTargetHeaderFooterInfo(
      const TdxSectionHeaderFooterBase& AHeaderFooter, TdxPage& APage);
  // First (with a different first page), then odd and even in the order pages take them.
  virtual TdxHeaderFooterTypeList CreateSearchOrder(const TdxSection& ASection) const;
  virtual std::unique_ptr<TdxNextHeaderFooterInfo> CalculateNextPageHeaderFooterInfo(
      const TdxSectionHeaderFooterBase& AHeaderFooter, TdxPage& APage, TzaDiveDizuHeaderFooterType AType);
  virtual std::unique_ptr<TdxNextHeaderFooterInfo> GetPageHeaderFooterInfo(TdxPage& APage);
  // In these names "next" means next along the walk. For the Prev classes ObtainNextPage and
  // CalculateNextSectionHeaderFooterInfo therefore go towards the start of the document.
  virtual bool ShouldGoToNextSection(int32_t AIndex, int32_t ACount) const = 0;
  virtual TdxPage* ObtainNextPage(const TdxPage& APage) = 0;
  // A page can hold areas of more than one section, so its header and its footer may belong to
  // different ones. That is why the section is asked per kind and not taken from the page once for
  // both.
  virtual TdxSection* GetSection(const TdxPage& APage) const = 0;
  virtual TdxPageArea* GetHeaderFooterPageArea(const TdxPage& APage) const = 0;
  virtual std::unique_ptr<TdxNextHeaderFooterInfo> CalculateNextSectionHeaderFooterInfo(
      const TdxSectionHeaderFooterBase& AHeaderFooter, TdxPage& APage) = 0;
  virtual std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<T>> CreateInsertObjectCommand(
      TzaDiveDizuHeaderFooterType AType) = 0;
  virtual TzaDiveDizuHeaderFooterType CalculateSectionNewHeaderFooterType(TdxPage& APage,
                                                                           const TdxHeaderFooterTypeList& AOrder) = 0;
  virtual TzaDiveDizuHeaderFooterType GetNextHeaderFooterType(const TdxHeaderFooterTypeList& AOrder,
                                                              int32_t AIndex) const = 0;
  // The first page on the way that shows exactly AExpectedHeaderFooter.
  std::unique_ptr<TdxNextHeaderFooterInfo> CalculateNextPageHeaderFooterInfoForHeaderFooter(
      const TdxSectionHeaderFooterBase& AExpectedHeaderFooter, TdxPage& APage);

protected:
  // The header or footer a page area shows; none without one.
  static TdxSectionHeaderFooterBase* ShownOn(const TdxPageArea* AArea);
  // ShownOn and PageAt are members of a dependent base for the Prev and Next templates, so code
  // there has to write this->PageAt or the compiler will not find it.
  TdxPage* PageAt(int32_t AIndex) const;

private:
  // Null until a run stores a result. Storing another one destroys the old, and with it what
  // earlier calls of GetNextHeaderFooterInfo pointed to.
  std::unique_ptr<TdxNextHeaderFooterInfo> FNextHeaderFooterInfo;
};

template <class T>
class TdxPrevHeaderFooterInfoCalculator : public TdxPrevNextHeaderFooterInfoCalculator<T> {
public:
  using TdxPrevNextHeaderFooterInfoCalculator<T>::TdxPrevNextHeaderFooterInfoCalculator;
  // True at index 0, where nothing comes before the current type, and also at -1. With the order
  // First, Odd, Even, index 2 stays in the section and index 0 leaves it for the one before.
  bool ShouldGoToNextSection(int32_t AIndex, int32_t) const override { return AIndex < 1; }
  TdxPage* ObtainNextPage(const TdxPage& APage) override;
  std::unique_ptr<TdxNextHeaderFooterInfo> CalculateNextSectionHeaderFooterInfo(
      const TdxSectionHeaderFooterBase& AHeaderFooter, TdxPage& APage) override;
  // Takes the page into account, unlike the Next version: walking back enters a section at its
  // end, and the last type in the order need not be shown there. A one-page section with a
  // different first page shows only First, though its order goes on after it.
  TzaDiveDizuHeaderFooterType CalculateSectionNewHeaderFooterType(TdxPage& APage,
                                                                   const TdxHeaderFooterTypeList& AOrder) override;
  // Call only after ShouldGoToNextSection returned false for the same index; the subscript is not
  // checked, and index 0 would read before the list. In First, Odd, Even, index 2 gives Odd.
  TzaDiveDizuHeaderFooterType GetNextHeaderFooterType(const TdxHeaderFooterTypeList& AOrder,
                                                      int32_t AIndex) const override {
    return AOrder[AIndex - 1];
  }
};

template <class T>
class TdxNextHeaderFooterInfoCalculator : public TdxPrevNextHeaderFooterInfoCalculator<T> {
public:
  using TdxPrevNextHeaderFooterInfoCalculator<T>::TdxPrevNextHeaderFooterInfoCalculator;
  // True on the last entry: with three types, index 2 gives 3 >= 3 and leaves the section, while
  // index 1 gives 2 >= 3 and stays. It is also true for an empty list at index 0. Unlike in the
  // Prev version, -1 stays in the section, as 0 >= 3 is false, and the step after it yields the
  // first type.
  bool ShouldGoToNextSection(int32_t AIndex, int32_t ACount) const override { return AIndex + 1 >= ACount; }
  TdxPage* ObtainNextPage(const TdxPage& APage) override;
  std::unique_ptr<TdxNextHeaderFooterInfo> CalculateNextSectionHeaderFooterInfo(
      const TdxSectionHeaderFooterBase& AHeaderFooter, TdxPage& APage) override;
  // Walking forward enters a section at its start, so the first type in the order is the answer
  // whatever the page. The list must not be empty, because front() on an empty vector is
  // undefined.
  TzaDiveDizuHeaderFooterType CalculateSectionNewHeaderFooterType(TdxPage&,
                                                                   const TdxHeaderFooterTypeList& AOrder) override {
    return AOrder.front();
  }
  // Valid only while AIndex + 1 is below the size of the list, which ShouldGoToNextSection has to
  // confirm first. In First, Odd, Even, index 0 gives Odd.
  TzaDiveDizuHeaderFooterType GetNextHeaderFooterType(const TdxHeaderFooterTypeList& AOrder,
                                                      int32_t AIndex) const override {
    return AOrder[AIndex + 1];
  }
};

// The header classes read a page's header area and its first area's section; the footer
// classes its footer area and its last area's section.
#define ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(AName, ABase, AKind)                                                     \
  class AName : public ABase<AKind> {                                                                                \
  public:                                                                                                            \
    using ABase<AKind>::ABase;                                                                                       \
    TdxSection* GetSection(const TdxPage& APage) const override;                                                     \
    TdxPageArea* GetHeaderFooterPageArea(const TdxPage& APage) const override;                                       \
    std::unique_ptr<TdxInsertPageHeaderFooterCoreCommand<AKind>> CreateInsertObjectCommand(                          \
        TzaDiveDizuHeaderFooterType AType) override;                                                                 \
  };
// One class for each pair of direction and kind. The macro only declares three overrides per
// class, so the four lines call for twelve definitions, and a new method in the macro adds four
// more.
ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(TdxPrevHeaderInfoCalculator, TdxPrevHeaderFooterInfoCalculator, TdxSectionHeader)
ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(TdxNextHeaderInfoCalculator, TdxNextHeaderFooterInfoCalculator, TdxSectionHeader)
ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(TdxPrevFooterInfoCalculator, TdxPrevHeaderFooterInfoCalculator, TdxSectionFooter)
ZADIVEDIZU_HEADER_FOOTER_CALCULATOR(TdxNextFooterInfoCalculator, TdxNextHeaderFooterInfoCalculator, TdxSectionFooter)
#undef ZADIVEDIZU_HEADER_FOOTER_CALCULATOR

// ---- walking: the commands ----

class TdxGoToPrevNextPageHeaderFooterCommand : public TdxHeaderFooterRelatedMultiCommandBase {
public:
  using TdxHeaderFooterRelatedMultiCommandBase::TdxHeaderFooterRelatedMultiCommandBase;
  // Returns the template-free base, so one command can walk headers or footers. A walk stays
  // within one kind, because each calculator is bound to its T.
  virtual std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculatorBase> CreateCalculateNextHeaderFooterInfoCommand() = 0;
  void ForceExecuteCore(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

class TdxGoToNextPageHeaderFooterCommand : public TdxGoToPrevNextPageHeaderFooterCommand {
public:
  using TdxGoToPrevNextPageHeaderFooterCommand::TdxGoToPrevNextPageHeaderFooterCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\GoToNextHeaderFooter.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxGoToNextPageHeaderFooterCommand>();
  }
  // Apart from the Id and the texts, this factory is all that sets the command apart from the
  // Previous one, which returns calculators for the other direction.
  std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculatorBase> CreateCalculateNextHeaderFooterInfoCommand() override;
};

class TdxGoToPreviousPageHeaderFooterCommand : public TdxGoToPrevNextPageHeaderFooterCommand {
public:
  using TdxGoToPrevNextPageHeaderFooterCommand::TdxGoToPrevNextPageHeaderFooterCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\GoToPreviousHeaderFooter.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxGoToPreviousPageHeaderFooterCommand>();
  }
  std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculatorBase> CreateCalculateNextHeaderFooterInfoCommand() override;
};

// ---- different first page, different odd and even pages ----

class TdxToggleHeaderFooterCommandBase : public TdxHeaderFooterRelatedMultiCommandBase {
public:
  using TdxHeaderFooterRelatedMultiCommandBase::TdxHeaderFooterRelatedMultiCommandBase;
  // The setting flipped, then the main text active, in one update.
  virtual void ChangeValue(TdxSection& ASection, int32_t APreferredPageIndex);
  virtual bool GetValue(const TdxSection& ASection) const = 0;
  virtual void SetValue(TdxSection& ASection, bool AValue) = 0;
  // Flipping a setting can leave the active story unused on the caret's page. On the first page of
  // a section, turning a different first page on can replace the Odd header by a First one that
  // does not exist yet. So the main text becomes active in between, and the story now in use is
  // entered after that.
  void ForceExecuteCore(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  // The header or footer of the caret page's kind and the type, created.
  TdxSectionHeaderFooterBase* CreateNewHeaderFooter(const TdxSectionHeaderFooterBase& ACurrent,
                                                    TzaDiveDizuHeaderFooterType AType);
};

class TdxToggleDifferentFirstPageCommand : public TdxToggleHeaderFooterCommandBase {
public:
  using TdxToggleHeaderFooterCommandBase::TdxToggleHeaderFooterCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\DifferentFirstPage.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleDifferentFirstPageCommand>();
  }
  // Kept per section, so the command can appear on in one section and off in the next.
  bool GetValue(const TdxSection& ASection) const override;
  void SetValue(TdxSection& ASection, bool AValue) override;
};

class TdxToggleDifferentOddAndEvenPagesCommand : public TdxToggleHeaderFooterCommandBase {
public:
  using TdxToggleHeaderFooterCommandBase::TdxToggleHeaderFooterCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\DifferentOddEvenPages.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleDifferentOddAndEvenPagesCommand>();
  }
  // This setting is the document's, so the section passed in serves only as a way to reach it, and
  // the answer does not depend on which section that is.
  bool GetValue(const TdxSection& ASection) const override;
  void SetValue(TdxSection& ASection, bool AValue) override;
};

// ---- putting the caret into a known header or footer ----

// The page at the caret when it shows the target, else the nearest page before, else after.
template <class T>
class TdxMakeNearestHeaderFooterActiveCommand : public TzaDiveDizuCaretBasedCommand {
public:
  TdxMakeNearestHeaderFooterActiveCommand(IzaDiveDizuControl* AControl, T* ATargetTable)
      : TzaDiveDizuCaretBasedCommand(AControl), FTargetTable(ATargetTable) {}
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  virtual void ChangeActivePieceTable(const TdxDocumentLayoutPosition& ALayoutPosition);
  // Reports success because the search forward is still to come if nothing is found. Pages before
  // win even when a later one is closer: with the caret on page 5 and the target on pages 1 and 6,
  // page 1 is taken.
  virtual bool TryMakePrevHeaderFooterActive(TdxPage& APage);
  // The last resort, so it returns nothing; a caller cannot tell from it that no page shows the
  // target.
  virtual void MakeNextHeaderFooterActive(TdxPage& APage);
  // Returns the template and not its base, because
  // CalculateNextPageHeaderFooterInfoForHeaderFooter, the search for one given story, is declared
  // only in the template.
  virtual std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<T>> CreatePrevHeaderFooterCalculator() = 0;
  virtual std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<T>> CreateNextHeaderFooterCalculator() = 0;
  virtual TdxPieceTable* GetPageHeaderFooter(const TdxPage& APage) const = 0;
  virtual void MakeHeaderFooterActive(TdxPieceTable* APieceTable, TdxSection* ASection, int32_t APreferredPageIndex);

private:
  // Activates what the calculator found; false when it found nothing.
  bool MakeActiveWith(TdxPrevNextHeaderFooterInfoCalculator<T>& ACalculator, TdxPage& APage);

  // The header or footer itself, in spite of the name, and not its TdxPieceTable. It is not owned
  // and must outlive the command.
  T* FTargetTable;
};

class TdxMakeNearestHeaderActiveCommand : public TdxMakeNearestHeaderFooterActiveCommand<TdxSectionHeader> {
public:
  using TdxMakeNearestHeaderFooterActiveCommand::TdxMakeNearestHeaderFooterActiveCommand;
  // The return type rules out a footer calculator, but a Next calculator would compile here and
  // turn the search order around without notice.
  std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<TdxSectionHeader>> CreatePrevHeaderFooterCalculator() override;
  std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<TdxSectionHeader>> CreateNextHeaderFooterCalculator() override;
  TdxPieceTable* GetPageHeaderFooter(const TdxPage& APage) const override;
};

class TdxMakeNearestFooterActiveCommand : public TdxMakeNearestHeaderFooterActiveCommand<TdxSectionFooter> {
public:
  using TdxMakeNearestHeaderFooterActiveCommand::TdxMakeNearestHeaderFooterActiveCommand;
  std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<TdxSectionFooter>> CreatePrevHeaderFooterCalculator() override;
  std::unique_ptr<TdxPrevNextHeaderFooterInfoCalculator<TdxSectionFooter>> CreateNextHeaderFooterCalculator() override;
  // Answers for the footer area of the page, and has to read the same area as the footer
  // calculators, or the check of the caret's page and the search would disagree.
  TdxPieceTable* GetPageHeaderFooter(const TdxPage& APage) const override;
};

// The header and footer commands with identifiers, in identifier order.
std::span<const TdxControlCommandClass* const> HeaderFooterCommandClasses();
// Ten classes above declare an Id. The rest, such as the insert core commands and the calculators,
// have none and so are not reached by identifier; other code constructs them directly, in several
// cases with a type, provider or target that only the caller knows.
void RegisterHeaderFooterCommands(IdxInnerControl& AControl);
