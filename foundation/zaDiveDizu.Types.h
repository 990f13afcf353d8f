/*
 * Event argument classes carry data to an event's handlers and, through setters, carry a handler's
 * answers back in the same object. An answer is therefore visible to the raising code only when
 * both sides work on one object and not on a copy. Strings, lists and the hyperlink are held by
 * the object itself, while exceptions and variable arguments are plain borrowed pointers that must
 * outlive it.
 */
#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Keyboard.h"

#include <exception>
#include <memory>
#include <vector>

// The command identifiers are listed with the commands; events carry them by value.
enum class TzaDiveDizuCommandId : uint16_t;

// Forward declarations suffice here because these types are used only behind pointers and shared
// pointers.
class IzaDiveDizuHyperlink;
class IzaDiveDizuMergeFieldName;
class IdxArgument;

// Adds no data; a handler learns only that the event took place.
class TdxOptionChangedEventArgs : public TdxEventArgs {};

// A document could not be read.
class TzaDiveDizuInvalidFormatExceptionEventArgs : public TdxEventArgs {
public:
  // Only the address is kept, so the exception must stay alive for as long as a handler may call
  // Exception().
  explicit TzaDiveDizuInvalidFormatExceptionEventArgs(const std::exception* AException) : FException(AException) {}
  const std::exception* Exception() const { return FException; }

private:
  const std::exception* FException;
};

// Reports an exception through a borrowed pointer and starts as not handled; a handler that has
// dealt with it must say so through SetHandled.
class TzaDiveDizuUnhandledExceptionEventArgs : public TdxEventArgs {
public:
  explicit TzaDiveDizuUnhandledExceptionEventArgs(const std::exception* AException) : FException(AException) {}
  const std::exception* Exception() const { return FException; }
  bool Handled() const { return FHandled; }
  void SetHandled(bool AValue) { FHandled = AValue; }

private:
  const std::exception* FException;
  bool FHandled = false;
};

class TdxPageFormattedEventArgs : public TdxEventArgs {
public:
  explicit TdxPageFormattedEventArgs(int32_t APageIndex) : FPageIndex(APageIndex) {}
  int32_t PageIndex() const { return FPageIndex; }

private:
  int32_t FPageIndex;
};

class TzaDiveDizuShortCutEventArgs : public TdxEventArgs {
public:
  TzaDiveDizuShortCutEventArgs(TzaDiveDizuCommandId ACommand, uint16_t AKeyData, bool AAltGr, TShiftState AShift)
      : FAltGr(AAltGr), FCommand(ACommand), FKeyData(AKeyData), FShift(AShift) {}
  bool Allow() const { return FAllow; }
  void SetAllow(bool AValue) { FAllow = AValue; }
  bool AltGr() const { return FAltGr; }
  TzaDiveDizuCommandId Command() const { return FCommand; }
  uint16_t KeyData() const { return FKeyData; }
  bool Handled() const { return FHandled; }
  void SetHandled(bool AValue) { FHandled = AValue; }
  TShiftState Shift() const { return FShift; }

private:
  // An event that no handler touches reads as allowed and not handled. The two flags are
  // independent: clearing FAllow does not set FHandled.
  bool FAllow = true;
  bool FAltGr;
  TzaDiveDizuCommandId FCommand;
  uint16_t FKeyData;
  bool FHandled = false;
  TShiftState FShift;
};

// Shares ownership of the hyperlink, so the link stays alive while a handler holds these
// arguments, even if its other owners let go.
class TdxHyperlinkClickEventArgs : public TdxEventArgs {
public:
  TdxHyperlinkClickEventArgs(std::shared_ptr<IzaDiveDizuHyperlink> AHyperlink, uint16_t AModifierKeys)
      : FHyperlink(std::move(AHyperlink)), FModifierKeys(AModifierKeys) {}
  bool Handled() const { return FHandled; }
  void SetHandled(bool AValue) { FHandled = AValue; }
  const std::shared_ptr<IzaDiveDizuHyperlink>& Hyperlink() const { return FHyperlink; }
  uint16_t ModifierKeys() const { return FModifierKeys; }
  // Each modifier key is one bit of FModifierKeys, so they combine: 0x6000 makes GetControl and
  // GetShift true and GetAlt false.
  bool GetControl() const { return (FModifierKeys & 0x4000) != 0; }
  bool GetAlt() const { return (FModifierKeys & 0x8000) != 0; }
  bool GetShift() const { return (FModifierKeys & 0x2000) != 0; }

private:
  bool FHandled = false;
  std::shared_ptr<IzaDiveDizuHyperlink> FHyperlink;
  uint16_t FModifierKeys;
};

// Subscribers may replace the list of merge-field names.
class TdxCustomizeMergeFieldsEventArgs : public TdxEventArgs {
public:
  using TNames = std::vector<std::shared_ptr<IzaDiveDizuMergeFieldName>>;
  explicit TdxCustomizeMergeFieldsEventArgs(TNames ANames) : FMergeFieldsNames(std::move(ANames)) {}
  const TNames& MergeFieldsNames() const { return FMergeFieldsNames; }
  // Replaces the whole list, so iterators taken earlier from MergeFieldsNames() are no longer
  // valid.
  void SetMergeFieldsNames(TNames AValue) { FMergeFieldsNames = std::move(AValue); }

private:
  TNames FMergeFieldsNames;
};

class TdxCalculateDocumentVariableEventArgs : public TdxEventArgs {
public:
  TdxCalculateDocumentVariableEventArgs(std::u16string AVariableName, const std::vector<IdxArgument*>* AArguments)
      : FVariableName(std::move(AVariableName)), FArguments(AArguments) {}
  const std::u16string& VariableName() const { return FVariableName; }
  const std::vector<IdxArgument*>* Arguments() const { return FArguments; }
  const TdxVariant& Result() const { return FResult; }
  // Storing a result leaves FHandled unchanged; a handler sets the two separately.
  void SetResult(TdxVariant AValue) { FResult = std::move(AValue); }
  bool Handled() const { return FHandled; }
  void SetHandled(bool AValue) { FHandled = AValue; }
  bool KeepLastParagraph() const { return FKeepLastParagraph; }
  void SetKeepLastParagraph(bool AValue) { FKeepLastParagraph = AValue; }

private:
  std::u16string FVariableName;
  const std::vector<IdxArgument*>* FArguments;  // not owned
  TdxVariant FResult;
  bool FHandled = false;
  bool FKeepLastParagraph = false;
};
