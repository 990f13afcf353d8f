#pragma once

#include "platform/Platform.MulticastEvent.h"
#include "platform/Platform.Variant.h"
#include "spelling/dxSpellCheckerCore.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>

class TdxCustomSpellChecker;
class TdxSpellCheckerRules;
class IdxSpellCheckerCheckModeHelper;

// Options that tell their subscribers of every change of value.
class TdxSpellCheckerCustomOptions {
public:
  explicit TdxSpellCheckerCustomOptions(TdxCustomSpellChecker* AOwner) : FOwner(AOwner) {}
  virtual ~TdxSpellCheckerCustomOptions() { FOnChanged.Clear(); }
  TdxSpellCheckerCustomOptions(const TdxSpellCheckerCustomOptions&) = delete;
  TdxSpellCheckerCustomOptions& operator=(const TdxSpellCheckerCustomOptions&) = delete;

  TdxNotifyEvent::TToken AddChangedHandler(TdxNotifyEvent::THandler AHandler) {
    return FOnChanged.Add(std::move(AHandler));
  }
  void RemoveChangedHandler(TdxNotifyEvent::TToken AHandler) { FOnChanged.Remove(AHandler); }
  void Changed() { DoChanged(); }
  TdxCustomSpellChecker* Owner() const { return FOwner; }

protected:
  virtual void DoChanged() { FOnChanged.Invoke(this); }
  // Stores a different value and reports the change.
  template <class T>
  void SetValue(T& AField, const T& AValue) {
    if (AField == AValue) return;
    AField = AValue;
    Changed();
  }

private:
  TdxCustomSpellChecker* FOwner;
  TdxNotifyEvent FOnChanged;
};

// What the rules ignore and where a dialog check starts.
class TdxSpellCheckerSpellingOptions : public TdxSpellCheckerCustomOptions {
public:
  using TFlag = bool TdxSpellCheckerSpellingOptions::*;
  struct TFlagInfo {
    TFlag Field;
    bool Default;
    std::string_view Name;
  };
  static const TFlagInfo Flags[9];

  explicit TdxSpellCheckerSpellingOptions(TdxCustomSpellChecker* AOwner);

  bool IgnoreMixedCaseWords() const { return GetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreMixedCaseWords); }
  void SetIgnoreMixedCaseWords(bool AValue) { SetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreMixedCaseWords, AValue); }
  bool IgnoreUpperCaseWords() const { return GetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreUpperCaseWords); }
  void SetIgnoreUpperCaseWords(bool AValue) { SetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreUpperCaseWords, AValue); }
  bool IgnoreMarkupTags() const { return GetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreMarkupTags); }
  void SetIgnoreMarkupTags(bool AValue) { SetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreMarkupTags, AValue); }
  bool IgnoreRepeatedWords() const { return GetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreRepeatedWords); }
  void SetIgnoreRepeatedWords(bool AValue) { SetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreRepeatedWords, AValue); }
  bool CheckSelectedTextFirst() const { return GetFlag(&TdxSpellCheckerSpellingOptions::FCheckSelectedTextFirst); }
  void SetCheckSelectedTextFirst(bool AValue) {
    SetFlag(&TdxSpellCheckerSpellingOptions::FCheckSelectedTextFirst, AValue);
  }
  bool IgnoreUrls() const { return GetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreUrls); }
  void SetIgnoreUrls(bool AValue) { SetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreUrls, AValue); }
  bool CheckFromCursorPos() const { return GetFlag(&TdxSpellCheckerSpellingOptions::FCheckFromCursorPos); }
  void SetCheckFromCursorPos(bool AValue) { SetFlag(&TdxSpellCheckerSpellingOptions::FCheckFromCursorPos, AValue); }
  bool IgnoreEmails() const { return GetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreEmails); }
  void SetIgnoreEmails(bool AValue) { SetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreEmails, AValue); }
  bool IgnoreWordsWithNumbers() const { return GetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreWordsWithNumbers); }
  void SetIgnoreWordsWithNumbers(bool AValue) {
    SetFlag(&TdxSpellCheckerSpellingOptions::FIgnoreWordsWithNumbers, AValue);
  }

  bool GetFlag(TFlag AFlag) const;
  void SetFlag(TFlag AFlag, bool AValue);
  // Copies the flags and tells nobody.
  void Assign(const TdxSpellCheckerSpellingOptions& ASource);
  // Appends the rules the flags ask for, built for AHelper; nothing for a null helper.
  virtual void PopulateRules(TdxSpellCheckerRules& ARules, IdxSpellCheckerCheckModeHelper* AHelper);

  std::function<void(TdxSpellCheckerSpellingOptions*)> OnChanged;

protected:
  void DoChanged() override;

private:
  // Flags are read by the worker thread while it builds rules, so they change
  // under the owner's checking lock.
  bool FIgnoreMixedCaseWords = true;
  bool FIgnoreUpperCaseWords = true;
  bool FIgnoreMarkupTags = true;
  bool FIgnoreRepeatedWords = false;
  bool FCheckSelectedTextFirst = true;
  bool FIgnoreUrls = true;
  bool FCheckFromCursorPos = false;
  bool FIgnoreEmails = true;
  bool FIgnoreWordsWithNumbers = true;
};

using TColor = uint32_t;

// Underlining and the context menu of the check as you type.
class TdxSpellCheckerCustomCheckAsYouTypeOptions : public TdxSpellCheckerCustomOptions {
public:
  static constexpr int32_t DefaultSuggestionCount = 5;
  static constexpr TColor DefaultUnderlineColor = 255;  // pure red

  using TdxSpellCheckerCustomOptions::TdxSpellCheckerCustomOptions;

  bool Active() const { return FActive; }
  void SetActive(bool AValue);
  TdxSpellCheckerPopupMenuItems PopupMenuItems() const { return FPopupMenuItems; }
  void SetPopupMenuItems(TdxSpellCheckerPopupMenuItems AValue) { SetValue(FPopupMenuItems, AValue); }
  int32_t SuggestionCount() const { return FSuggestionCount; }
  void SetSuggestionCount(int32_t AValue) { SetValue(FSuggestionCount, AValue); }
  TColor UnderlineColor() const { return FUnderlineColor; }
  void SetUnderlineColor(TColor AValue) { SetValue(FUnderlineColor, AValue); }
  TdxSpellCheckerUnderlineStyle UnderlineStyle() const { return FUnderlineStyle; }
  void SetUnderlineStyle(TdxSpellCheckerUnderlineStyle AValue) { SetValue(FUnderlineStyle, AValue); }

  // Copies all but Active and reports the change.
  void Assign(const TdxSpellCheckerCustomCheckAsYouTypeOptions& ASource);

protected:
  virtual void DoActiveChanged() = 0;

private:
  // Read by the background formatter's thread: what the checker was set up with before it
  // was made active is what that thread sees once it reads it active.
  std::atomic<bool> FActive = false;
  TdxSpellCheckerPopupMenuItems FPopupMenuItems = TdxSpellCheckerPopupMenuItems::FromBits(0x7F);
  int32_t FSuggestionCount = DefaultSuggestionCount;
  TColor FUnderlineColor = DefaultUnderlineColor;
  TdxSpellCheckerUnderlineStyle FUnderlineStyle = TdxSpellCheckerUnderlineStyle::usAuto;
};

class TdxSpellCheckerCheckAsYouTypeOptions : public TdxSpellCheckerCustomCheckAsYouTypeOptions {
public:
  using TdxSpellCheckerCustomCheckAsYouTypeOptions::TdxSpellCheckerCustomCheckAsYouTypeOptions;

  bool ModifyControlPopupMenu() const { return FModifyControlPopupMenu; }
  void SetModifyControlPopupMenu(bool AValue) { SetValue(FModifyControlPopupMenu, AValue); }
  // A popup menu of the host that receives the check-as-you-type items.
  IdxUnknown* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(IdxUnknown* AValue) { SetValue(FPopupMenu, AValue); }
  // The host frees AComponent: forget it when it is the popup menu.
  void Notification(IdxUnknown* AComponent);
  void Assign(const TdxSpellCheckerCheckAsYouTypeOptions& ASource);

  std::function<void(TdxSpellCheckerCheckAsYouTypeOptions*)> OnChanged;

protected:
  void DoActiveChanged() override;
  void DoChanged() override;

private:
  bool FModifyControlPopupMenu = true;
  IdxUnknown* FPopupMenu = nullptr;
};
