#pragma once

// Runs the find and replace dialog's searches and answers the control's report of each
// finished stretch: whether the search goes on into the rest of the document, asking
// where that needs asking, and the closing message. The commands are the command
// layer's; this only picks them by direction and answers them.

#include "commands/zaDiveDizu.Commands.Search.h"
#include "dialogs/zaDiveDizu.Dialogs.SearchMessages.h"
#include "platform/Platform.Exceptions.h"

#include <memory>

class IzaDiveDizuControl;
class TdxDocumentModel;

// The dialog's direction list: All and Down both search forward, All without asking.
enum class TdxTextSearchDirection : uint8_t { All = 0, Down = 1, Up = 2 };

class TdxSearchHelperBase {
public:
  explicit TdxSearchHelperBase(IzaDiveDizuControl* AControl) : FControl(AControl) {}
  virtual ~TdxSearchHelperBase() = default;
  TdxSearchHelperBase(const TdxSearchHelperBase&) = delete;
  TdxSearchHelperBase& operator=(const TdxSearchHelperBase&) = delete;

  IzaDiveDizuControl* Control() const { return FControl; }
  TdxTextSearchDirection GetSearchDirection() const { return FSearchDirection; }
  void SetSearchDirection(TdxTextSearchDirection AValue) { FSearchDirection = AValue; }

  // A failure in regular-expression mode is a bad pattern; any other is raised again.
  virtual void OnExceptionsOccurs(const EPlatformException& AException);
  // Up searches backward, All and Down forward.
  virtual std::unique_ptr<TdxSearchCommandBase> CreateFindCommand();
  virtual std::unique_ptr<TdxSearchCommandBase> CreateReplaceCommand();
  virtual std::unique_ptr<TdxSearchCommandBase> CreateReplaceAllCommand();
  virtual void OnStopSearching(const TdxString& AMessage) = 0;
  virtual bool ShouldContinueSearch(const TdxString& AMessage) = 0;
  virtual void OnInvalidRegExp(const TdxString&) {}
  virtual void OnInvalidRegExp() { OnInvalidRegExp(TdxSearchCompleteMessageHelper::GetIncorrectRegExpMessage()); }
  virtual void OnSearchComplete(TdxSearchCompleteEventArgs& AArgs);
  virtual void ExecuteFindCommand() { ExecuteCommand(CreateFindCommand()); }
  virtual void ExecuteReplaceCommand() { ExecuteCommand(CreateReplaceCommand()); }
  virtual void ExecuteReplaceAllCommand() { ExecuteCommand(CreateReplaceAllCommand()); }

  // Without asking when the direction is All, unless the part above the selection is
  // done; otherwise the user answers AMessage.
  bool ShouldContinueSearch(TdxSearchScope AScope, const TdxString& AMessage);

protected:
  TdxDocumentModel* GetDocumentModel() const;

private:
  void ExecuteCommand(std::unique_ptr<TdxSearchCommandBase> ACommand);
  // Goes on quietly, or closes the search with the message.
  void OnStretchComplete(TdxSearchCompleteEventArgs& AArgs, const TdxString& AResultText);
  bool IsBackward() const { return FSearchDirection == TdxTextSearchDirection::Up; }

  IzaDiveDizuControl* FControl;
  TdxTextSearchDirection FSearchDirection = TdxTextSearchDirection::All;
};

// Answers through message boxes and, while it lives, is the control's one handler of
// the search-complete event.
class TdxSearchHelper : public TdxSearchHelperBase {
public:
  explicit TdxSearchHelper(IzaDiveDizuControl* AControl);
  ~TdxSearchHelper() override;

  using TdxSearchHelperBase::OnInvalidRegExp;
  using TdxSearchHelperBase::ShouldContinueSearch;
  void OnStopSearching(const TdxString& AMessage) override;
  bool ShouldContinueSearch(const TdxString& AMessage) override;
  void OnInvalidRegExp(const TdxString& AMessage) override;
};
