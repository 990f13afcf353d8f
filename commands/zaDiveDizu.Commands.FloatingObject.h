/*
 * Declares two families of commands. In the inserting one, an outer command pairs a move to the
 * paragraph's start with an insert core, whose ModifyModel calls the virtual setup methods in a
 * fixed order. In the arranging one, ChangeProperty turns the command's setting into a modifier
 * and applies it to the selected anchor run, while stacking commands go to the z-order manager.
 * Value commands take their setting from the UI state, the rest from a virtual getter. Macros
 * generate the concrete classes, so a change of behaviour usually belongs in a base class.
 */
#pragma once

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.Insert.Picture.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.FloatingObject.h"

#include <cstdint>
#include <memory>
#include <span>

// Floating objects: inserting a text box or a floating picture at the start of the
// paragraph that holds the selection's end, and arranging the selected object (the one
// anchor character the selection covers): wrapping, position, stacking, fill and outline.

class IdxInnerControl;
// Named here and just below for use through pointers and references; code that reaches into these
// types needs their full headers.
class TdxCustomObjectContent;
class TdxFloatingObjectAnchorRun;
class TdxFloatingObjectProperties;
class TdxShape;

// ---- inserting ----

// Collapses the selection to the start of the paragraph that holds its end.
class TdxMoveSelectionToBeginOfParagraph : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;
  // Fixed literals instead of resource texts: the command has no identifier in the command table
  // and serves as a step of an insertion.
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  // The object-level texts are answered from the static ones, without going through a command
  // class record.
  TdxString GetObjectDescription() const override { return GetDescription(); }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }

  // The horizontal caret position is not kept, since the target is the start of a line.
  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  // Not extending is what collapses the selection; with true, the text up to the paragraph's start
  // would become selected.
  bool GetExtendSelection() const override { return false; }
  // No layout is asked for, because the target comes from the paragraph table alone.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  // No position is refused, even one already at the start of its paragraph, where the move merely
  // collapses the selection.
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
};

// The insert pair that keeps the selected text: the selection only moves to its paragraph's start.
class TdxInsertFloatingObjectCommandBase : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  // The caller owns the returned command, a TdxMoveSelectionToBeginOfParagraph made for the same
  // control.
  std::unique_ptr<TdxCommand> CreateDeleteCommand() override;
};

// Anchors a new object with its content, shape and placement; not inside a text box.
class TdxInsertFloatingObjectCoreCommandBase : public TdxInsertObjectCommandBase {
public:
  using TdxInsertObjectCommandBase::TdxInsertObjectCommandBase;

  // Called last, between BeginInit and EndInit of the properties, with the run already in the
  // story. An override sets the position and should take its z-order from GetZOrder.
  virtual void SetupFloatingObjectProperties(TdxFloatingObjectProperties& AProperties,
                                             TdxFloatingObjectAnchorRun& ARun) = 0;
  // Called after the content is set and before the properties, inside the shape's own
  // initialisation.
  virtual void SetupShape(TdxShape& AShape, TdxFloatingObjectAnchorRun& ARun) = 0;
  // Called first of the three. The run takes over the returned content, so an override must not
  // count on the shape or the properties being set up.
  virtual std::unique_ptr<TdxCustomObjectContent> CreateDefaultFloatingObjectContent(
      TdxFloatingObjectAnchorRun& ARun) = 0;

  // The picture core overrides this with Column, as it has to know the width available.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Page;
  }
  // Inserts the anchor and calls the three setup methods. An override that has something to check,
  // as the picture core does, should do so before calling this one, because the anchor is inserted
  // at once.
  void ModifyModel() override;
  // Adds the text box test, the document's capability and the protection to the answer of the base
  // class, in that order.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  // Above every other object of the story but ARun's own; the story is renumbered
  // first when the topmost z-order leaves no room above it.
  int32_t GetZOrder(const TdxFloatingObjectAnchorRun& ARun);
};

// A 2 x 1 inch white box with a thin black outline, centred in the column; the caret
// moves into it once the command has finished.
class TdxInsertFloatingObjectTextBoxCoreCommand : public TdxInsertFloatingObjectCoreCommandBase {
public:
  using TdxInsertFloatingObjectCoreCommandBase::TdxInsertFloatingObjectCoreCommandBase;
  // The texts are defined in the source file by a macro and shared with the outer command, which
  // forwards to them.
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\InsertTextBox.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertFloatingObjectTextBoxCoreCommand>();
  }
  // Centres the box in its column, places it relative to the paragraph and puts it on top of the
  // story's other objects.
  void SetupFloatingObjectProperties(TdxFloatingObjectProperties& AProperties,
                                     TdxFloatingObjectAnchorRun& ARun) override;
  void SetupShape(TdxShape& AShape, TdxFloatingObjectAnchorRun& ARun) override;
  // Creates the box's story as well as the content, and queues the caret's move into it.
  std::unique_ptr<TdxCustomObjectContent> CreateDefaultFloatingObjectContent(TdxFloatingObjectAnchorRun& ARun) override;
};

// The picture of the chosen file, centred in the column and shrunk to fit it outside
// the simple view.
class TdxInsertFloatingObjectPictureCoreCommand : public TdxInsertFloatingObjectCoreCommandBase {
public:
  using TdxInsertFloatingObjectCoreCommandBase::TdxInsertFloatingObjectCoreCommandBase;
  // Defined in the source file, so that the types held by the two pointers need to be complete
  // there and not in each user of this header.
  ~TdxInsertFloatingObjectPictureCoreCommand() override;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Content\\Image.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertFloatingObjectPictureCoreCommand>();
  }
  // The column must be known to fit the picture into it.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Column;
  }
  // Does nothing without a source or when the picture fails to load; otherwise the base method
  // runs.
  void ModifyModel() override;
  // Needs a loaded picture: the scale is calculated from FImage, which is dereferenced without a
  // test.
  void SetupFloatingObjectProperties(TdxFloatingObjectProperties& AProperties,
                                     TdxFloatingObjectAnchorRun& ARun) override;
  // A picture gets no fill or outline of its own, so the shape stays as the new run provides it.
  void SetupShape(TdxShape&, TdxFloatingObjectAnchorRun&) override {}
  std::unique_ptr<TdxCustomObjectContent> CreateDefaultFloatingObjectContent(TdxFloatingObjectAnchorRun& ARun) override;
  // False without a source or when it does not load.
  bool EnsureImageLoaded();

  // Takes over the source. It is read only while FImage is empty, so it has to be set before the
  // first successful load; a later one would not replace the picture already held.
  void SetImportSource(std::unique_ptr<TdxPictureImportSource> AValue) { FImportSource = std::move(AValue); }

private:
  // Null until the outer command hands over the chosen file; in that condition the core inserts
  // nothing.
  std::unique_ptr<TdxPictureImportSource> FImportSource;
  // Filled by EnsureImageLoaded and kept, so the scale and the content are based on the same
  // loaded picture.
  std::unique_ptr<TdxOfficeImageReference> FImage;
};

// The command the user runs for a text box. It adds no behaviour: the base class supplies the move
// to the paragraph's start and the core named below does the insertion.
class TdxInsertTextBoxCommand : public TdxInsertFloatingObjectCommandBase {
public:
  using TdxInsertFloatingObjectCommandBase::TdxInsertFloatingObjectCommandBase;
  static TzaDiveDizuCommandId Id();
  // Forwarded so that the outer command and its core cannot differ in their texts and image.
  static TdxString GetMenuCaption() { return TdxInsertFloatingObjectTextBoxCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertFloatingObjectTextBoxCoreCommand::GetDescription(); }
  static TdxString GetImageName() { return TdxInsertFloatingObjectTextBoxCoreCommand::GetImageName(); }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxInsertTextBoxCommand>(); }
  // Chooses the core that performs the insertion; this is the one point where the outer command is
  // tied to the text box.
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertFloatingObjectTextBoxCoreCommand>();
  }
};

// Asks for the file first; a cancelled dialog does nothing, a file that does not load
// as a picture is reported and inserts nothing.
class TdxInsertFloatingObjectPictureCommand : public TdxInsertFloatingObjectCommandBase {
public:
  using TdxInsertFloatingObjectCommandBase::TdxInsertFloatingObjectCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxInsertFloatingObjectPictureCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertFloatingObjectPictureCoreCommand::GetDescription(); }
  static TdxString GetImageName() { return TdxInsertFloatingObjectPictureCoreCommand::GetImageName(); }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertFloatingObjectPictureCommand>();
  }
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    // ForceExecuteCore casts the insert command to this class without a check, so another class
    // here requires a change there too.
    return TdxControlCommandClass::Of<TdxInsertFloatingObjectPictureCoreCommand>();
  }
  // Reaches the base class's execution only with a loaded picture in the core, so the insertion is
  // not begun for a cancelled dialog or a bad file.
  void ForceExecuteCore(IdxCommandUIState* AState) override;
};

// ---- arranging the selected object ----

// Enabled while exactly one floating object is selected in an editable control.
class TdxFloatingObjectCommandBase : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  using TdxSelectionBasedPropertyChangeCommandBase::TdxSelectionBasedPropertyChangeCommandBase;
  // Leaves the command visible when disabled; the context menu's variants change that for
  // themselves.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Only a range of exactly the anchor character changes.
  void ChangeFloatingObjectProperty(TdxFloatingObjectRunPropertyModifierBase& AModifier,
                                    const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd,
                                    IdxCommandUIState* AState);

protected:
  // The anchor run at the selection's normalised start, if that is one.
  TdxFloatingObjectAnchorRun* SelectedAnchorRun() const;
};

// Ties a command to one property of type T. Reading and changing both go through CreateModifier,
// so a derived class supplies one method and gets both; T must have a zero value for the case
// without a selected object.
template <class T>
class TdxChangeFloatingObjectPropertyCommandBase : public TdxFloatingObjectCommandBase {
public:
  using TdxFloatingObjectCommandBase::TdxFloatingObjectCommandBase;

  // Must return a modifier, since both callers dereference the result untested. The state matters
  // only to commands that take their value from it.
  virtual std::unique_ptr<TdxFloatingObjectRunPropertyModifier<T>> CreateModifier(IdxCommandUIState* AState) = 0;
  // The selected object's value; False and the zero value without one.
  bool GetCurrentPropertyValue(T& AValue) {
    // Set before the first return, so the caller's variable is defined even when the result is
    // False.
    AValue = T{};
    const TdxFloatingObjectAnchorRun* run = SelectedAnchorRun();
    if (!run) return false;
    // CreateModifier may insist on a state that carries a value, as the colour and width commands
    // do. The virtual call supplies the kind of state that suits the command.
    const TdxCommandUIStateReference state = CreateDefaultCommandUIState();
    // Only reads the object. The value inside this temporary modifier is the default of the fresh
    // state and is not applied.
    AValue = CreateModifier(state.Get())->GetFloatingObjectValue(*run);
    return true;
  }
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd,
                                               IdxCommandUIState* AState) override {
    // Made anew from the state of this execution, so the value applied is the one the caller
    // passed now.
    const std::unique_ptr<TdxFloatingObjectRunPropertyModifier<T>> modifier = CreateModifier(AState);
    ChangeFloatingObjectProperty(*modifier, AStart, AEnd, AState);
    return {};
  }
};

// Checked while the selected object has the command's wrap type.
class TdxChangeFloatingObjectTextWrapTypeCommandBase
    : public TdxChangeFloatingObjectPropertyCommandBase<TdxFloatingObjectTextWrapType> {
public:
  using TdxChangeFloatingObjectPropertyCommandBase::TdxChangeFloatingObjectPropertyCommandBase;
  // Read in two places: for the modifier that sets the type and for the check mark, so the two
  // agree.
  virtual TdxFloatingObjectTextWrapType GetTextWrapType() const = 0;
  std::unique_ptr<TdxFloatingObjectRunPropertyModifier<TdxFloatingObjectTextWrapType>> CreateModifier(
      IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Expects the enabled state to be settled already; returns false for a disabled state or without
  // an anchor run.
  bool IsChecked(IdxCommandUIState* AState) const;
};

// Behind the text or in front of it, wrapping none.
class TdxChangeFloatingObjectIsBehindDocCommandBase : public TdxChangeFloatingObjectPropertyCommandBase<bool> {
public:
  using TdxChangeFloatingObjectPropertyCommandBase::TdxChangeFloatingObjectPropertyCommandBase;
  // True for behind the text, false for in front. Two pairs of commands build on it, one with a
  // check mark and one without.
  virtual bool GetIsBehindDoc() const = 0;
  std::unique_ptr<TdxFloatingObjectRunPropertyModifier<bool>> CreateModifier(IdxCommandUIState* AState) override;
};

// The wrap-type variants: checked while the object has their side and no wrapping.
class TdxSetFloatingObjectIsBehindDocTextWrapTypeCommandBase : public TdxChangeFloatingObjectIsBehindDocCommandBase {
public:
  using TdxChangeFloatingObjectIsBehindDocCommandBase::TdxChangeFloatingObjectIsBehindDocCommandBase;
  // Adds the check mark after the base update, which settles the enabled state it depends on.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  bool IsChecked(IdxCommandUIState* AState) const;
};

// Two alignments and two position types relative to the margins, and square wrapping.
class TdxChangeFloatingObjectAlignmentCommandBase : public TdxFloatingObjectCommandBase {
public:
  using TdxFloatingObjectCommandBase::TdxFloatingObjectCommandBase;
  // These two are what a concrete command has to supply. The top right command, for example,
  // returns Right and Top and takes the rest from the defaults below.
  virtual TzaDiveDizuShapeHorizontalAlignment GetHorizontalPositionAlignment() const = 0;
  virtual TzaDiveDizuShapeVerticalAlignment GetVerticalPositionAlignment() const = 0;
  // A default that a derived class may override; none of the nine alignment commands does, so they
  // all measure from the margins.
  virtual TzaDiveDizuShapeRelativeHorizontalPosition GetHorizontalPositionType() const {
    return TzaDiveDizuShapeRelativeHorizontalPosition::Margin;
  }
  virtual TzaDiveDizuShapeRelativeVerticalPosition GetVerticalPositionType() const {
    return TzaDiveDizuShapeRelativeVerticalPosition::Margin;
  }
  // Setting an alignment therefore also changes the wrapping: an object that was behind the text
  // ends up with square wrapping.
  virtual TdxFloatingObjectTextWrapType GetTextWrapType() const { return TdxFloatingObjectTextWrapType::Square; }
  // Applies the five settings one after another to the same anchor run, and none of them when the
  // range is longer than its character.
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd,
                                               IdxCommandUIState* AState) override;
};

// Stacking among the story's objects; the object is the one selected when the command was made.
class TdxFloatingObjectChangeZOrderCommandBase : public TdxFloatingObjectCommandBase {
public:
  // Reads the selection at once, so the object has to be selected before the command is
  // constructed; a later change of selection does not redirect it.
  explicit TdxFloatingObjectChangeZOrderCommandBase(IzaDiveDizuControl* AControl);
  // AObjectIndex is a valid index into AObjects and points at the remembered object; ChangeZOrder
  // does not call this without one.
  virtual void ChangeZOrderCore(const TdxZOrderManager::TObjects& AObjects, int32_t AObjectIndex) = 0;
  void ChangeZOrder();
  // The range is ignored because the object was fixed by the constructor, and a z-order change
  // involves the other objects of the story too.
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition&, const TdxDocumentModelPosition&,
                                               IdxCommandUIState*) override {
    ChangeZOrder();
    return {};
  }

private:
  // Not owned. ChangeZOrder looks the address up in the story's current list before it does
  // anything with the object.
  TdxFloatingObjectProperties* FFloatingObjectProperties = nullptr;
};

// The value comes from the value-based state the caller filled; the state shows the current one.
template <class T>
class TdxChangeFloatingObjectValueCommandBase : public TdxChangeFloatingObjectPropertyCommandBase<T> {
public:
  using TdxChangeFloatingObjectPropertyCommandBase<T>::TdxChangeFloatingObjectPropertyCommandBase;

  // Replaces the plain state with one that holds a T, without which StateValue would throw when
  // the current value is read.
  TdxCommandUIStateReference CreateDefaultCommandUIState() override {
    return TdxCommandUIStateReference(new TdxDefaultValueBasedCommandUIState<T>());
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    TdxChangeFloatingObjectPropertyCommandBase<T>::UpdateUIStateCore(AState);
    // A caller may pass a state without a value; it still gets its enabled and visible flags from
    // the call above, and only the value is skipped.
    auto* valueState = dynamic_cast<IdxValueBasedCommandUIState<T>*>(AState);
    if (!valueState) return;
    // The result of the call below can be ignored, because without a selected object it leaves the
    // zero value here, and that is then shown.
    T value{};
    this->GetCurrentPropertyValue(value);
    valueState->SetValue(value);
  }

protected:
  // A state without a value is a caller's fault.
  static T StateValue(IdxCommandUIState* AState) {
    // Tested before use, as the dereference below needs a state of exactly this value type: one
    // that holds an int32_t does not serve a colour command.
    auto* result = dynamic_cast<IdxValueBasedCommandUIState<T>*>(AState);
    if (!result) TzaDiveDizuExceptions::ThrowInternalException();
    return result->GetValue();
  }
};

// The drop-downs: enabled while an anchor character alone is selected; they do nothing.
class TdxFloatingObjectPlaceholderCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  // Choosing the item itself has no effect; the class exists for its state, which tells whether
  // the drop-down is available.
  void ExecuteCore() override {}
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Generates a complete command from a base class and an image name. The constructor is written out
// instead of inherited, which also works for a base that is a template specialisation. The
// remaining members come in as variadic arguments, so commas in them do not split the body. The
// narrower macros below build on this one and are undefined after use, and it is undefined in turn
// after its last use.
#define ZADIVEDIZU_FLOATING_OBJECT_COMMAND(AClass, ABase, AImage, ...) \
  class AClass : public ABase {                                        \
  public:                                                              \
    explicit AClass(IzaDiveDizuControl* AControl) : ABase(AControl) {} \
    ZADIVEDIZU_PROPERTY_COMMAND_CLASS(AClass)                          \
    static TdxString GetImageName() { return AImage; }                 \
    __VA_ARGS__                                                        \
  };

// AWrap is the bare enumerator, which the macro qualifies itself. The generated class differs from
// its siblings in nothing but this value, its image and its texts.
#define ZADIVEDIZU_FLOATING_OBJECT_WRAP_COMMAND(AClass, AImage, AWrap) \
  ZADIVEDIZU_FLOATING_OBJECT_COMMAND(                                  \
      AClass, TdxChangeFloatingObjectTextWrapTypeCommandBase, AImage,  \
      TdxFloatingObjectTextWrapType GetTextWrapType() const override { return TdxFloatingObjectTextWrapType::AWrap; })
// Expands to a class whose GetTextWrapType returns Square. Running it sets square wrapping on the
// selected object, and the command shows a check mark while the object has that type.
ZADIVEDIZU_FLOATING_OBJECT_WRAP_COMMAND(TdxSetFloatingObjectSquareTextWrapTypeCommand, u"Arrange\\Square.png", Square)
ZADIVEDIZU_FLOATING_OBJECT_WRAP_COMMAND(TdxSetFloatingObjectThroughTextWrapTypeCommand, u"Arrange\\Through.png", Through)
ZADIVEDIZU_FLOATING_OBJECT_WRAP_COMMAND(TdxSetFloatingObjectTightTextWrapTypeCommand, u"Arrange\\Tight.png", Tight)
ZADIVEDIZU_FLOATING_OBJECT_WRAP_COMMAND(TdxSetFloatingObjectTopAndBottomTextWrapTypeCommand,
                                        u"Arrange\\TopAndBottom.png", TopAndBottom)
#undef ZADIVEDIZU_FLOATING_OBJECT_WRAP_COMMAND

#define ZADIVEDIZU_FLOATING_OBJECT_SIDE_COMMAND(AClass, ABase, AImage, ABehind) \
  ZADIVEDIZU_FLOATING_OBJECT_COMMAND(AClass, ABase, AImage,                     \
                                     bool GetIsBehindDoc() const override { return ABehind; })
ZADIVEDIZU_FLOATING_OBJECT_SIDE_COMMAND(TdxSetFloatingObjectBehindTextWrapTypeCommand,
                                        TdxSetFloatingObjectIsBehindDocTextWrapTypeCommandBase,
                                        u"Arrange\\BehindText.png", true)
ZADIVEDIZU_FLOATING_OBJECT_SIDE_COMMAND(TdxSetFloatingObjectInFrontOfTextWrapTypeCommand,
                                        TdxSetFloatingObjectIsBehindDocTextWrapTypeCommandBase,
                                        u"Arrange\\InFrontOfText.png", false)
ZADIVEDIZU_FLOATING_OBJECT_SIDE_COMMAND(TdxFloatingObjectBringInFrontOfTextCommand,
                                        TdxChangeFloatingObjectIsBehindDocCommandBase,
                                        u"Arrange\\BringToFrontOfText.png", false)
ZADIVEDIZU_FLOATING_OBJECT_SIDE_COMMAND(TdxFloatingObjectSendBehindTextCommand,
                                        TdxChangeFloatingObjectIsBehindDocCommandBase, u"Arrange\\SendBehindText.png",
                                        true)
#undef ZADIVEDIZU_FLOATING_OBJECT_SIDE_COMMAND

#define ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(AClass, AImage, AHorizontal, AVertical)                        \
  ZADIVEDIZU_FLOATING_OBJECT_COMMAND(                                                                              \
      AClass, TdxChangeFloatingObjectAlignmentCommandBase, u"Arrange\\WithTextWrapping_" AImage ".png",             \
      TzaDiveDizuShapeHorizontalAlignment GetHorizontalPositionAlignment() const override {                        \
        return TzaDiveDizuShapeHorizontalAlignment::AHorizontal;                                                   \
      } TzaDiveDizuShapeVerticalAlignment GetVerticalPositionAlignment() const override {                          \
        return TzaDiveDizuShapeVerticalAlignment::AVertical;                                                       \
      })
ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(TdxSetFloatingObjectTopLeftAlignmentCommand, u"TopLeft", Left, Top)
ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(TdxSetFloatingObjectTopCenterAlignmentCommand, u"TopCenter", Center, Top)
ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(TdxSetFloatingObjectTopRightAlignmentCommand, u"TopRight", Right, Top)
ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(TdxSetFloatingObjectMiddleLeftAlignmentCommand, u"CenterLeft", Left,
                                             Center)
ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(TdxSetFloatingObjectMiddleCenterAlignmentCommand, u"CenterCenter", Center,
                                             Center)
ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(TdxSetFloatingObjectMiddleRightAlignmentCommand, u"CenterRight", Right,
                                             Center)
ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(TdxSetFloatingObjectBottomLeftAlignmentCommand, u"BottomLeft", Left,
                                             Bottom)
ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(TdxSetFloatingObjectBottomCenterAlignmentCommand, u"BottomCenter", Center,
                                             Bottom)
ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND(TdxSetFloatingObjectBottomRightAlignmentCommand, u"BottomRight", Right,
                                             Bottom)
#undef ZADIVEDIZU_FLOATING_OBJECT_ALIGNMENT_COMMAND

// The z-order manager's operation of the same name.
#define ZADIVEDIZU_FLOATING_OBJECT_ZORDER_COMMAND(AClass, AImage, AOperation)                           \
  ZADIVEDIZU_FLOATING_OBJECT_COMMAND(                                                                   \
      AClass, TdxFloatingObjectChangeZOrderCommandBase, AImage,                                         \
      void ChangeZOrderCore(const TdxZOrderManager::TObjects& AObjects, int32_t AObjectIndex) override { \
        TdxZOrderManager().AOperation(AObjects, AObjectIndex);                                          \
      })
ZADIVEDIZU_FLOATING_OBJECT_ZORDER_COMMAND(TdxFloatingObjectBringForwardCommand, u"Arrange\\BringForward.png",
                                          BringForward)
ZADIVEDIZU_FLOATING_OBJECT_ZORDER_COMMAND(TdxFloatingObjectBringToFrontCommand, u"Arrange\\BringToFront.png",
                                          BringToFront)
ZADIVEDIZU_FLOATING_OBJECT_ZORDER_COMMAND(TdxFloatingObjectSendBackwardCommand, u"Arrange\\SendBackward.png",
                                          SendBackward)
ZADIVEDIZU_FLOATING_OBJECT_ZORDER_COMMAND(TdxFloatingObjectSendToBackCommand, u"Arrange\\SendToBack.png", SendToBack)
#undef ZADIVEDIZU_FLOATING_OBJECT_ZORDER_COMMAND

#define ZADIVEDIZU_FLOATING_OBJECT_VALUE_COMMAND(AClass, AType, AImage)                                             \
  ZADIVEDIZU_FLOATING_OBJECT_COMMAND(                                                                              \
      AClass, TdxChangeFloatingObjectValueCommandBase<AType>, AImage,                                              \
      std::unique_ptr<TdxFloatingObjectRunPropertyModifier<AType>> CreateModifier(IdxCommandUIState* AState) override;)
ZADIVEDIZU_FLOATING_OBJECT_VALUE_COMMAND(TdxChangeFloatingObjectFillColorCommand, TdxAlphaColor,
                                         u"DiveDizu\\FloatingObjectFillColor.png")
ZADIVEDIZU_FLOATING_OBJECT_VALUE_COMMAND(TdxChangeFloatingObjectOutlineColorCommand, TdxAlphaColor,
                                         u"DiveDizu\\FloatingObjectOutlineColor.png")
ZADIVEDIZU_FLOATING_OBJECT_VALUE_COMMAND(TdxChangeFloatingObjectOutlineWidthCommand, int32_t, u"")
#undef ZADIVEDIZU_FLOATING_OBJECT_VALUE_COMMAND

ZADIVEDIZU_FLOATING_OBJECT_COMMAND(TdxChangeFloatingObjectTextWrapTypeCommand, TdxFloatingObjectPlaceholderCommandBase, u"")
ZADIVEDIZU_FLOATING_OBJECT_COMMAND(TdxChangeFloatingObjectAlignmentCommand, TdxFloatingObjectPlaceholderCommandBase, u"")
ZADIVEDIZU_FLOATING_OBJECT_COMMAND(TdxFloatingObjectBringForwardPlaceholderCommand,
                                   TdxFloatingObjectPlaceholderCommandBase, u"")
ZADIVEDIZU_FLOATING_OBJECT_COMMAND(TdxFloatingObjectSendBackwardPlaceholderCommand,
                                   TdxFloatingObjectPlaceholderCommandBase, u"")
#undef ZADIVEDIZU_FLOATING_OBJECT_COMMAND

// The context menu's variants of the drop-downs: with their identifiers and texts, and
// hidden while unavailable.
#define ZADIVEDIZU_FLOATING_OBJECT_MENU_COMMAND(AClass, ABase)                                               \
  class AClass : public ABase {                                                                             \
  public:                                                                                                   \
    using ABase::ABase;                                                                                     \
    const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<AClass>(); } \
    void UpdateUIStateCore(IdxCommandUIState* AState) override {                                            \
      ABase::UpdateUIStateCore(AState);                                                                     \
      AState->SetVisible(AState->GetEnabled());                                                             \
    }                                                                                                       \
  };
ZADIVEDIZU_FLOATING_OBJECT_MENU_COMMAND(TdxChangeFloatingObjectTextWrapTypeMenuCommand,
                                        TdxChangeFloatingObjectTextWrapTypeCommand)
ZADIVEDIZU_FLOATING_OBJECT_MENU_COMMAND(TdxFloatingObjectBringForwardMenuCommand,
                                        TdxFloatingObjectBringForwardPlaceholderCommand)
ZADIVEDIZU_FLOATING_OBJECT_MENU_COMMAND(TdxFloatingObjectSendBackwardMenuCommand,
                                        TdxFloatingObjectSendBackwardPlaceholderCommand)
#undef ZADIVEDIZU_FLOATING_OBJECT_MENU_COMMAND

// Every command with an identifier of its own, in identifier order, for the command table.
std::span<const TdxControlCommandClass* const> FloatingObjectCommandClasses();
// Registers the table above with the given inner control. A new command has to be added to that
// table to be included here; declaring its class is not enough.
void RegisterFloatingObjectCommands(IdxInnerControl& AControl);
