#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The open and save dialogs and the Yes/No question box. The engine asks through
// these interfaces; the program installs the desktop ones, tests a scripted one.
// Until one is installed every dialog is cancelled and every question declined.

// The filter list is "desc (*.a; *.b)|*.a; *.b|desc2 (...)|..."; positions count from 1.
struct TdxFileDialogOptions {
  bool Save = false;
  std::u16string Filter;
  int FilterIndex = 1;
  std::u16string DefaultExtension;
  std::filesystem::path FileName;
  std::filesystem::path InitialDirectory;
  bool FileMustExist = false;
  bool PathMustExist = false;
  bool OverwritePrompt = false;
};

struct TdxFileDialogResult {
  std::filesystem::path FileName;
  int FilterIndex = 1;
};

class IdxFileDialogs {
public:
  virtual ~IdxFileDialogs() = default;
  // Modal; none when cancelled. AParent is the owning window, or null.
  virtual std::optional<TdxFileDialogResult> Execute(const TdxFileDialogOptions& AOptions, void* AParent) = 0;
};

class IdxMessageBox {
public:
  virtual ~IdxMessageBox() = default;
  // A warning with Yes and No; true only for Yes.
  virtual bool AskYesNo(const std::u16string& ACaption, const std::u16string& AText, void* AParent) = 0;
  // An information with OK; nothing without a screen.
  virtual void ShowInformation(const std::u16string&, const std::u16string&, void*) {}
  // A warning or an error with OK; nothing without a screen.
  virtual void ShowWarning(const std::u16string&, const std::u16string&, void*) {}
  virtual void ShowError(const std::u16string&, const std::u16string&, void*) {}
};

IdxFileDialogs& GetFileDialogs();
void SetFileDialogs(std::shared_ptr<IdxFileDialogs> ADialogs);
IdxMessageBox& GetMessageBox();
void SetMessageBox(std::shared_ptr<IdxMessageBox> AMessageBox);

// The caption of the program's message boxes.
const std::u16string& GetApplicationTitle();
void SetApplicationTitle(std::u16string ATitle);

// Answers from a script and records what was asked; an empty script cancels or declines.
class TdxScriptedDialogs : public IdxFileDialogs, public IdxMessageBox {
public:
  std::optional<TdxFileDialogResult> Execute(const TdxFileDialogOptions& AOptions, void* AParent) override;
  bool AskYesNo(const std::u16string& ACaption, const std::u16string& AText, void* AParent) override;
  void ShowInformation(const std::u16string& ACaption, const std::u16string& AText, void* AParent) override;
  void ShowWarning(const std::u16string& ACaption, const std::u16string& AText, void*) override {
    Warned.emplace_back(ACaption, AText);
  }
  void ShowError(const std::u16string& ACaption, const std::u16string& AText, void*) override {
    Errors.emplace_back(ACaption, AText);
  }

  std::vector<std::pair<std::u16string, std::u16string>> Informed;
  std::vector<std::pair<std::u16string, std::u16string>> Warned;
  std::vector<std::pair<std::u16string, std::u16string>> Errors;
  std::deque<std::optional<TdxFileDialogResult>> FileAnswers;
  std::deque<bool> YesNoAnswers;
  std::vector<TdxFileDialogOptions> Shown;
  std::vector<std::pair<std::u16string, std::u16string>> Asked;
};
