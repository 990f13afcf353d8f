#pragma once

#include "platform/Platform.AutoCorrectRule.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Keyboard.h"
#include "platform/Platform.MulticastEvent.h"
#include "platform/Platform.SpellingError.h"
#include "platform/Platform.Variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

// Controls, popup menus and drawing surfaces are the window side's objects; the
// spell checker sees them as IdxUnknown and asks them for the interfaces below,
// which an object implements beside IdxUnknown.

enum class TdxSpellCheckerUnderlineStyle : uint8_t { usAuto, usWavyLine, usLine };
enum class TdxSpellCheckerPopupMenuItem : uint8_t {
  scmiAddToDictionary, scmiAutoCorrect, scmiDelete, scmiIgnoreAll, scmiSpelling, scmiSuggestions, scmiIgnore
};
using TdxSpellCheckerPopupMenuItems = TdxEnumSet<TdxSpellCheckerPopupMenuItem, 7>;

// How deep a change of the spelling settings reaches.
enum class TdxChangeType : uint8_t { ctLight, ctMedium, ctHard };

struct TdxSpellCheckerPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

// Failures of the spell checker, with one of its texts.
class EdxSpellCheckerException : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// Text positions

class IdxSpellCheckerPosition;
using IdxSpellCheckerPositionPtr = std::shared_ptr<const IdxSpellCheckerPosition>;

// An immutable position in some text; every move makes a new position.
class IdxSpellCheckerPosition : public IdxUnknown, public std::enable_shared_from_this<IdxSpellCheckerPosition> {
public:
  virtual IdxSpellCheckerPositionPtr Add(const IdxSpellCheckerPositionPtr& APosition) const = 0;
  virtual IdxSpellCheckerPositionPtr Subtract(const IdxSpellCheckerPositionPtr& APosition) const = 0;
  // Negative when this position is before APosition.
  virtual int32_t Compare(const IdxSpellCheckerPositionPtr& APosition) const = 0;
  virtual bool Equals(const IdxUnknown* AObject) const = 0;
  virtual IdxSpellCheckerPositionPtr MoveBackward() const = 0;
  virtual IdxSpellCheckerPositionPtr MoveForward() const = 0;
  virtual int32_t ToInteger() const = 0;
};

// The base of positions over an actual position value of type T.
template <class T>
class TdxSpellCheckerPosition : public IdxSpellCheckerPosition {
public:
  virtual T GetActualPosition() const = 0;
  virtual int32_t GetActualPositionHashCode() const = 0;
  virtual IdxSpellCheckerPositionPtr GetZero() const { return Subtract(shared_from_this()); }
  virtual IdxSpellCheckerPositionPtr Clone() const = 0;

  bool Equals(const IdxUnknown* AObject) const override {
    if (AObject == this) return true;
    const auto* position = dynamic_cast<const IdxSpellCheckerPosition*>(AObject);
    return position && Compare(position->shared_from_this()) == 0;
  }
  int32_t GetHashCode() const { return GetActualPositionHashCode(); }

  bool IsZero() const { return Compare(GetZero()) == 0; }
  bool IsNegative() const { return Compare(GetZero()) < 0; }
  bool IsPositive() const { return Compare(GetZero()) > 0; }
};

// Comparisons of two positions, either of which may be null.
struct TdxSpellCheckerPositions {
  static int32_t Compare(const IdxSpellCheckerPositionPtr& AFirst, const IdxSpellCheckerPositionPtr& ASecond);
  static bool IsGreater(const IdxSpellCheckerPositionPtr& A, const IdxSpellCheckerPositionPtr& B) {
    return Compare(A, B) > 0;
  }
  static bool IsGreaterOrEqual(const IdxSpellCheckerPositionPtr& A, const IdxSpellCheckerPositionPtr& B) {
    return Compare(A, B) >= 0;
  }
  static bool IsLess(const IdxSpellCheckerPositionPtr& A, const IdxSpellCheckerPositionPtr& B) {
    return Compare(A, B) < 0;
  }
  static bool IsLessOrEqual(const IdxSpellCheckerPositionPtr& A, const IdxSpellCheckerPositionPtr& B) {
    return Compare(A, B) <= 0;
  }
};

// A 0-based character offset into a string; not bounded by the text.
class TdxSpellCheckerIntegerPosition : public TdxSpellCheckerPosition<int32_t> {
public:
  explicit TdxSpellCheckerIntegerPosition(int32_t AActualPosition) : FValue(AActualPosition) {}
  static IdxSpellCheckerPositionPtr Create(int32_t AActualPosition) {
    return std::make_shared<TdxSpellCheckerIntegerPosition>(AActualPosition);
  }

  int32_t GetActualPosition() const override { return FValue; }
  int32_t GetActualPositionHashCode() const override { return FValue; }
  IdxSpellCheckerPositionPtr Add(const IdxSpellCheckerPositionPtr& APosition) const override;
  IdxSpellCheckerPositionPtr Subtract(const IdxSpellCheckerPositionPtr& APosition) const override;
  int32_t Compare(const IdxSpellCheckerPositionPtr& APosition) const override;
  IdxSpellCheckerPositionPtr MoveBackward() const override { return Create(FValue - 1); }
  IdxSpellCheckerPositionPtr MoveForward() const override { return Create(FValue + 1); }
  IdxSpellCheckerPositionPtr Clone() const override { return Create(FValue); }
  int32_t ToInteger() const override { return FValue; }

private:
  int32_t FValue;
};

// Text controllers

// What the checker needs of a text source.
class IdxSpellCheckTextController : public IdxUnknown {
public:
  virtual IdxSpellCheckerPositionPtr CreatePosition(int32_t AActualPosition) = 0;
  // The next word at or after AStart inside the spelling area: AStart becomes its
  // first character, AFinish the position just after its last.
  virtual bool GetNextWord(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) = 0;
  virtual IdxSpellCheckerPositionPtr GetSentenceFinishPosition(const IdxSpellCheckerPositionPtr& APos) = 0;
  virtual IdxSpellCheckerPositionPtr GetSentenceStartPosition(const IdxSpellCheckerPositionPtr& APos) = 0;
  virtual IdxSpellCheckerPositionPtr GetWordFinishPosition(const IdxSpellCheckerPositionPtr& APos) = 0;
  virtual IdxSpellCheckerPositionPtr GetWordStartPosition(const IdxSpellCheckerPositionPtr& APos) = 0;
  virtual std::u16string GetWord(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) = 0;
  virtual bool IsRangeEditable(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) = 0;
  virtual void SetSpellingArea(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) = 0;
};

// The base of controllers over one string. Indexes are 1-based; the spelling area
// is FSpellingAreaStart..FSpellingAreaFinish, both inclusive, the whole text at first.
class TdxSpellCheckCustomSimpleTextController : public IdxSpellCheckTextController {
public:
  explicit TdxSpellCheckCustomSimpleTextController(std::u16string AText);

  IdxSpellCheckerPositionPtr CreatePosition(int32_t AActualPosition) override;
  std::u16string GetWord(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;
  bool IsRangeEditable(const IdxSpellCheckerPositionPtr&, const IdxSpellCheckerPositionPtr&) override { return true; }
  // AFinish is the position just after the area's last character.
  void SetSpellingArea(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;

  const std::u16string& Text() const { return FText; }

protected:
  // A null position is index 1.
  static int32_t DecodePosition(const IdxSpellCheckerPositionPtr& APosition);
  IdxSpellCheckerPositionPtr EncodePosition(int32_t AIndex) { return CreatePosition(AIndex - 1); }
  static bool DecodePositions(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
                              int32_t& AIndex, int32_t& ALength);
  // The character at a 1-based index; U+0000 outside the text.
  char16_t CharAt(int32_t AIndex) const;

  std::u16string FText;
  int32_t FSpellingAreaStart = 1;
  int32_t FSpellingAreaFinish = 0;
};

// Spelling errors

class IdxSpellingErrorInfo : public IdxUnknown {
public:
  virtual TdxSpellingError GetError() const = 0;
  virtual const std::u16string& GetWord() const = 0;
  virtual IdxSpellCheckerPositionPtr GetWordEndPosition() const = 0;
  virtual IdxSpellCheckerPositionPtr GetWordStartPosition() const = 0;
};

class TdxSpellingErrorInfo : public IdxSpellingErrorInfo {
public:
  TdxSpellingErrorInfo(std::u16string AWord, IdxSpellCheckerPositionPtr AStart, IdxSpellCheckerPositionPtr AFinish,
                       TdxSpellingError AError)
      : FError(AError), FWord(std::move(AWord)), FWordEndPosition(std::move(AFinish)),
        FWordStartPosition(std::move(AStart)) {}
  TdxSpellingError GetError() const override { return FError; }
  const std::u16string& GetWord() const override { return FWord; }
  IdxSpellCheckerPositionPtr GetWordEndPosition() const override { return FWordEndPosition; }
  IdxSpellCheckerPositionPtr GetWordStartPosition() const override { return FWordStartPosition; }

private:
  TdxSpellingError FError;
  std::u16string FWord;
  IdxSpellCheckerPositionPtr FWordEndPosition;
  IdxSpellCheckerPositionPtr FWordStartPosition;
};

// Replacements

class TdxSpellCheckerReplacement {
public:
  TdxSpellCheckerReplacement(std::u16string AText, std::u16string AReplacement)
      : FText(std::move(AText)), FReplacement(std::move(AReplacement)) {}
  const std::u16string& Text() const { return FText; }
  const std::u16string& Replacement() const { return FReplacement; }
  void ChangeReplacement(std::u16string S) { FReplacement = std::move(S); }

private:
  std::u16string FText;
  std::u16string FReplacement;
};

// With AllowDuplicates an unsorted log; without, a dictionary kept sorted by text
// (case-insensitive, in the default language's order).
class TdxSpellCheckerReplacementList {
public:
  explicit TdxSpellCheckerReplacementList(bool AAllowDuplicates);

  void Add(const std::u16string& AText, const std::u16string& AReplacement);
  // Many pairs at once, with one sort: the same result as adding each in turn.
  void AddRange(std::vector<std::pair<std::u16string, std::u16string>> APairs);
  TdxSpellCheckerReplacement* FindReplacement(std::u16string_view AText) const;
  void SortByText();
  void Clear() { FItems.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TdxSpellCheckerReplacement* Items(int32_t AIndex) const { return FItems[AIndex].get(); }
  bool AllowDuplicates() const { return FAllowDuplicates; }

private:
  bool FAllowDuplicates;
  std::vector<std::unique_ptr<TdxSpellCheckerReplacement>> FItems;
};

// Auto-correct records

struct TdxSpellCheckerAutoCorrectWordRange {
  std::u16string Replacement;
  int32_t SelStart = 0;
  int32_t SelLength = 0;
  int32_t NewSelStart = 0;
  bool operator==(const TdxSpellCheckerAutoCorrectWordRange&) const = default;
};

struct TdxSpellCheckerAutoCorrectWordInfo {
  char16_t LastKey = 0;
  int32_t CursorLogPosition = 0;
  IdxSpellCheckerPositionPtr SpellingAreaFinish;
  IdxSpellCheckerPositionPtr SpellingAreaStart;
  std::u16string Word;
  IdxSpellCheckerPositionPtr WordPositionFinish;
  IdxSpellCheckerPositionPtr WordPositionStart;
  std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> Rule;

  static TdxSpellCheckerAutoCorrectWordInfo Create(const TdxSpellCheckerAutoCorrectWordRange& ARange,
                                                   IdxSpellCheckTextController& AController);
  void Reset();
  TdxSpellCheckerAutoCorrectWordRange ToWordRange() const;
};

// What the outside asks of the one spell checker of the process

class TdxSpellCheckerCustomAutoCorrectOptions;
class TdxSpellCheckerCustomCheckAsYouTypeOptions;

class IdxSpellCheckerIgnoreList : public IdxUnknown {
public:
  virtual void Add(const std::u16string& AWord) = 0;
  virtual void Add(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
                   const std::u16string& AWord) = 0;
  virtual void Clear() = 0;
  virtual bool Contains(const std::u16string& AWord) = 0;
  virtual bool Contains(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
                        const std::u16string& AWord) = 0;
  virtual void Remove(const std::u16string& AWord) = 0;
  virtual void Remove(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
                      const std::u16string& AWord) = 0;
};

class IdxSpellChecker {
public:
  virtual ~IdxSpellChecker() = default;
  virtual void CheckFinish() = 0;
  virtual void CheckStart(IdxUnknown* AControl) = 0;
  virtual void DrawMisspellings(IdxUnknown* AControl, IdxUnknown* ACanvas) = 0;
  virtual bool IsSpellCheckerDialogControl(uintptr_t AWnd) = 0;
  virtual void KeyPress(char16_t AKey) = 0;
  virtual void LayoutChanged(IdxUnknown* AControl) = 0;
  virtual bool QueryPopup(IdxUnknown* APopup, const TdxSpellCheckerPoint& P) = 0;
  virtual void SelectionChanged(IdxUnknown* AControl) = 0;
  virtual void TextChanged(IdxUnknown* AControl) = 0;
  virtual void Undo() = 0;
};

class IdxSpellChecker2 {
public:
  virtual ~IdxSpellChecker2() = default;
  virtual void KeyDown(uint16_t AKey, TShiftState AShift) = 0;
  virtual void KeyUp(uint16_t AKey, TShiftState AShift) = 0;
};

using TdxSpellCheckerCheckAsyncCallback = std::function<bool(const std::shared_ptr<IdxSpellingErrorInfo>&)>;

class IdxSpellChecker3 {
public:
  virtual ~IdxSpellChecker3() = default;
  virtual TdxSpellCheckerCustomAutoCorrectOptions* GetAutoCorrectOptions() = 0;
  virtual TdxSpellCheckerCustomCheckAsYouTypeOptions* GetCheckAsYouTypeOptions() = 0;
  virtual bool AutoCorrect(IdxUnknown* AControl, IdxSpellCheckTextController& AController,
                           TdxSpellCheckerAutoCorrectWordInfo& AInfo) = 0;
  virtual bool CheckAsync(IdxUnknown* AControl, IdxSpellCheckTextController& AController,
                          const IdxSpellCheckerPositionPtr& AFrom, const IdxSpellCheckerPositionPtr& ATo,
                          const TdxSpellCheckerCheckAsyncCallback& ACallback, const std::u16string& APrevWord) = 0;
  virtual void Check(IdxUnknown* AEdit) = 0;
  virtual std::vector<std::u16string> GetSuggestionsEx(const std::u16string& AWord) = 0;
  virtual bool IsDialogCheckMode() = 0;
  virtual void AddWordToUserDictionary(const std::u16string& AWord) = 0;
  virtual bool HasEnabledUserDictionary() = 0;
  virtual void IgnoreOnce(IdxUnknown* AControl, const std::u16string& AWord, const IdxSpellCheckerPositionPtr& AStart,
                          const IdxSpellCheckerPositionPtr& AFinish) = 0;
  virtual void IgnoreAll(IdxUnknown* AControl, const std::u16string& AWord) = 0;
  virtual TdxNotifyEvent::TToken AddDialogCheckModeChangeHandler(TdxNotifyEvent::THandler AHandler) = 0;
  virtual void RemoveDialogCheckModeChangeHandler(TdxNotifyEvent::TToken AHandler) = 0;
  virtual TdxNotifyEvent::TToken AddSpellingOptionsChangedHandler(TdxNotifyEvent::THandler AHandler) = 0;
  virtual void RemoveSpellingOptionsChangedHandler(TdxNotifyEvent::TToken AHandler) = 0;
  virtual void RegisterIgnoreList(IdxUnknown* AControl, std::shared_ptr<IdxSpellCheckerIgnoreList> AList) = 0;
  virtual void UnregisterIgnoreList(IdxUnknown* AControl) = 0;
};

// What a control or its adapter offers the checker

class IdxSpellCheckerAdapter : public IdxUnknown {
public:
  virtual std::shared_ptr<IdxSpellCheckTextController> CreateController() = 0;
  virtual IdxUnknown* GetEdit() = 0;
  virtual uintptr_t GetEditorHandle() = 0;
  virtual bool GetHideSelection() = 0;
  virtual bool GetReadOnly() = 0;
  virtual void GetSelection(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) = 0;
  virtual void GetSpellingBounds(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) = 0;
  virtual void Post(bool AUpdateValue) = 0;
  // Replaces the text from AStart to AFinish by AWord; AFinish moves to the end of
  // the new text and the spelling bounds follow the change.
  virtual void Replace(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish,
                       const std::u16string& AWord, IdxSpellCheckerPositionPtr& ASpellingStart,
                       IdxSpellCheckerPositionPtr& ASpellingFinish) = 0;
  virtual void SetHideSelection(bool AValue) = 0;
  virtual void SetSelection(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) = 0;
  virtual void UpdateController(IdxSpellCheckTextController& AController) = 0;
};

class IdxSpellCheckerControl {
public:
  virtual ~IdxSpellCheckerControl() = default;
  virtual bool SupportsSpelling() = 0;
  virtual void SetIsBarControl(bool AValue) = 0;
  virtual void SetSelText(const std::u16string& AValue) = 0;
  virtual void SetValue(const TdxVariant& AValue) = 0;
};

// A control that supports this, or has a parent that does, is never checked as you type.
class IdxDisabledSpellChecking {
public:
  virtual ~IdxDisabledSpellChecking() = default;
};

// What the checker asks of a window control besides its class: whether its window
// exists and, for an inner editor, the editor container around it. A control
// without it counts as having a window and as its own container.
class IdxSpellCheckerWindowedControl {
public:
  virtual ~IdxSpellCheckerWindowedControl() = default;
  virtual bool HandleAllocated() const = 0;
  virtual IdxUnknown* GetInnerEditorContainer() = 0;
};

// Process-wide registries

// The one spell checker of the process and those who listen for it.
class TdxSpellCheckerInstance {
public:
  // The component on creation, null on destruction; the listeners hear of it.
  static void SetInstance(IdxUnknown* AInstance);
  static TdxNotifyEvent::TToken RegisterListener(TdxNotifyEvent::THandler AListener);
  static void UnregisterListener(TdxNotifyEvent::TToken AListener);
  static int32_t ListenerCount();

  static IdxSpellChecker* ISpellChecker();
  static IdxSpellChecker2* ISpellChecker2();
  static IdxSpellChecker3* ISpellChecker3();

  // Forwards to the registered spell checker; nothing without one.
  static void CheckStart(IdxUnknown* AControl);
  static void CheckFinish();
  static void DrawMisspellings(IdxUnknown* AControl, IdxUnknown* ACanvas);
  static void LayoutChanged(IdxUnknown* AControl);
  static void SelectionChanged(IdxUnknown* AControl);
  static void TextChanged(IdxUnknown* AControl);
  static void Undo();
};

// The platform calls this before it shows a control's context menu; true means
// the spell checker showed its own.
bool dxSpellCheckerContextPopupHook(IdxUnknown* AControl, IdxUnknown* APopupMenu, const TdxSpellCheckerPoint& P);

using TdxSpellCheckerCreateAdapterProc = std::function<std::shared_ptr<IdxSpellCheckerAdapter>(IdxUnknown* AObject)>;

// Adapter creators by control class; an object finds the creator of its class or
// of its nearest registered ancestor.
class TdxSpellCheckerAdapters {
public:
  template <class TControl>
  static void Register(TdxSpellCheckerCreateAdapterProc AProc) {
    Insert(MakeEntry<TControl>(std::move(AProc)));
  }
  template <class TControl>
  static void Unregister() {
    Remove(typeid(TControl));
  }
  static bool FindAdapter(IdxUnknown* AObject, TdxSpellCheckerCreateAdapterProc& AProc);
  static bool CreateAdapter(IdxUnknown* AObject, std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter);
  static bool IsSupported(IdxUnknown* AControl);
  static int32_t Count();

private:
  struct TEntry {
    std::type_index Class;
    bool (*Accepts)(IdxUnknown*);
    void (*ThrowClass)();
    bool (*IsAncestorOf)(void (*)());
    TdxSpellCheckerCreateAdapterProc Proc;
  };
  // The derivation of two registered classes is read from the exception machinery:
  // a thrown null pointer of one class is caught as a pointer to each of its ancestors.
  template <class TControl>
  static TEntry MakeEntry(TdxSpellCheckerCreateAdapterProc AProc) {
    return {typeid(TControl),
            [](IdxUnknown* AObject) { return dynamic_cast<TControl*>(AObject) != nullptr; },
            [] { throw static_cast<TControl*>(nullptr); },
            [](void (*AThrow)()) {
              try {
                AThrow();
              } catch (TControl*) {
                return true;
              } catch (...) {
              }
              return false;
            },
            std::move(AProc)};
  }
  static std::vector<TEntry>& Entries();
  static void Insert(TEntry AEntry);
  static void Remove(std::type_index AClass);
};
