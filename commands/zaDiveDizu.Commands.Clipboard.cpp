/*
 * Carries out copy, cut and paste. For a paste, a core command builds a list of format commands in
 * order of preference and gives them one shared paste source, which may stand for the clipboard or
 * for a data object. Each attempt runs within a rollback point: an attempt that throws is undone
 * and its message kept, and a later success clears the message. The outer paste command takes
 * everything back if a failure remains and shows the message at the end. Copy works through a
 * selection manager and records its result, which cut checks before it deletes.
 */
#include "commands/zaDiveDizu.Commands.Clipboard.h"

#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Paste.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Stream.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>

// Null until InstallHtmlPasteCommand sets it. AddCommand skips a null class, so the paste list
// works with or without HTML.
const TdxControlCommandClass* dxPasteHtmlTextCommandClass = nullptr;

namespace {

constexpr char16_t FileDropFormat[] = u"FileDrop";

TzaDiveDizuBehaviorOptions& Behavior(const TzaDiveDizuCommand& ACommand) { return *ACommand.GetOptions()->GetBehavior(); }

// A step of the open history transaction that can be taken back: what it recorded is
// undone and the selection it found comes back.
class TdxPasteRollbackPoint {
public:
  // Opens a transaction level and notes how many items the transaction already holds, so that a
  // rollback stops there. Points can be nested: the outer paste command and each format attempt
  // have their own.
  explicit TdxPasteRollbackPoint(TdxDocumentModel& AModel)
      : FModel(AModel),
        FHistory(*AModel.History()),
        FMark(FHistory.BeginTransaction()->GetCount()),
        FStart(AModel.GetSelection()->GetStart()),
        FEnd(AModel.GetSelection()->GetEnd()) {}
  // A copy would end the same transaction level a second time in its destructor.
  TdxPasteRollbackPoint(const TdxPasteRollbackPoint&) = delete;
  TdxPasteRollbackPoint& operator=(const TdxPasteRollbackPoint&) = delete;
  // Closes the level opened by the constructor on each way out, after success, rollback or an
  // exception. Rollback itself leaves the level open.
  ~TdxPasteRollbackPoint() { FHistory.EndTransaction(); }

  void Rollback() {
    TdxCompositeHistoryItem& transaction = *FHistory.Transaction();
    // Undoing changes the model. With history left on, those changes could be recorded into the
    // very transaction that is being emptied.
    FHistory.DisableHistory();
    // Switches history back on even if an Undo throws.
    TdxFinally enable([&] { FHistory.EnableHistory(); });
    // Items are taken from the end, newest first, since each Undo expects the document as its own
    // change left it. With a mark of 4 and 7 items, the items at 6, 5 and 4 are undone and 0 to 3
    // stay.
    InUpdate(FModel, [&] {
      while (transaction.GetCount() > FMark) transaction.Extract(transaction.GetCount() - 1)->Undo();
      // Comes after the undoing, because the saved positions belong to the document as it was
      // before the step.
      FModel.GetSelection()->SetInterval(FStart, FEnd);
    });
  }

private:
  // Members are initialized in the order of declaration, and the initializer of FMark uses
  // FHistory, so FHistory has to stay above it.
  TdxDocumentModel& FModel;
  TdxDocumentHistory& FHistory;
  int32_t FMark;
  int32_t FStart;
  int32_t FEnd;
};

}  // namespace

// Reads names stored as 16-bit units, each ended by a zero, with an empty name closing the list.
// The units a, 0, b, 0, 0 give two names, a and b. Empty data gives an empty list.
std::vector<TdxString> ParseFileDropList(std::span<const uint8_t> AData) {
  std::vector<TdxString> result;
  TdxString name;
  // Steps over whole units: 5 bytes are read at offsets 0 and 2, and the odd last byte is ignored.
  // Writing the test as offset + 1 also avoids subtracting from a size of zero, which would wrap
  // round.
  for (size_t offset = 0; offset + 1 < AData.size(); offset += 2) {
    // The low byte comes first, so the bytes 0x41, 0x00 make the unit 0x0041.
    const auto unit = static_cast<char16_t>(AData[offset] | (AData[offset + 1] << 8));
    if (unit != 0) {
      name += unit;
    } else if (name.empty()) {
      break;  // the list's closing zero
    } else {
      result.push_back(std::move(name));
      // A moved-from string has an unspecified value, so it is cleared before the next name is
      // gathered.
      name.clear();
    }
  }
  // Data that ends without a closing zero still yields its last name.
  if (!name.empty()) result.push_back(std::move(name));
  return result;
}

// ---- TdxPasteContentCommandBase ----

TdxPasteContentCommandBase::TdxPasteContentCommandBase(IzaDiveDizuControl* AControl)
    : TdxInsertObjectCommandBase(AControl), FPasteSource(std::make_shared<TdxEmptyPasteSource>()) {}

TdxString TdxPasteContentCommandBase::GetMenuCaption() { return GetResString(szaDiveDizuCommandPasteMenuCaption); }
TdxString TdxPasteContentCommandBase::GetDescription() { return GetResString(szaDiveDizuCommandPasteDescription); }

void TdxPasteContentCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  // This asks the paste source on each UI update. The protection check comes last so that it can
  // act on the enabled flag set here.
  AState->SetEnabled(IsContentEditable() && IsDataAvailable());
  AState->SetVisible(true);
  AState->SetChecked(false);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// ---- TdxPasteContentConvertedToDocumentModelCommandBase ----

TdxPasteContentConvertedToDocumentModelCommandBase::~TdxPasteContentConvertedToDocumentModelCommandBase() = default;

TdxPieceTablePasteContentConvertedToDocumentModelCommandBase&
TdxPasteContentConvertedToDocumentModelCommandBase::InnerCommand() {
  // Created on first use and not in the constructor, where a call to the virtual
  // CreateInnerCommandCore would not reach the subclass.
  if (!FInnerCommand) {
    FInnerCommand = CreateInnerCommandCore();
    // The qualified call reads this object's own source. The override below asks the inner
    // command, which at this point has not been given the source yet.
    FInnerCommand->SetPasteSource(TdxPasteContentCommandBase::GetPasteSource());
  }
  return *FInnerCommand;
}

TzaDiveDizuDocumentFormat TdxPasteContentConvertedToDocumentModelCommandBase::GetFormat() {
  return InnerCommand().GetFormat();
}

bool TdxPasteContentConvertedToDocumentModelCommandBase::IsDataAvailable() { return InnerCommand().IsDataAvailable(); }

std::shared_ptr<IdxPasteSource> TdxPasteContentConvertedToDocumentModelCommandBase::GetPasteSource() {
  return InnerCommand().PasteSource();
}

void TdxPasteContentConvertedToDocumentModelCommandBase::SetPasteSource(std::shared_ptr<IdxPasteSource> AValue) {
  // The own copy is set first: if InnerCommand creates its object in the next line, it already
  // starts with the new source. After both lines the two sources are the same.
  TdxPasteContentCommandBase::SetPasteSource(AValue);
  InnerCommand().SetPasteSource(std::move(AValue));
}

void TdxPasteContentConvertedToDocumentModelCommandBase::ModifyModel() {
  TdxPieceTablePasteContentConvertedToDocumentModelCommandBase& inner = InnerCommand();
  // Has to be set before Execute, which does the insertion.
  inner.FForceInsertFloatingObjectAtParagraphStart = true;
  inner.Execute();
}

// ---- TdxPasteRtfTextCommand ----

TdxString TdxPasteRtfTextCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandPasteRtfTextMenuCaption); }
TdxString TdxPasteRtfTextCommand::GetDescription() { return GetResString(szaDiveDizuCommandPasteRtfTextDescription); }

std::unique_ptr<TdxPieceTablePasteContentConvertedToDocumentModelCommandBase>
TdxPasteRtfTextCommand::CreateInnerCommandCore() {
  return std::make_unique<TdxPieceTablePasteRtfTextCommand>(GetActivePieceTable());
}

// ---- TdxPastePlainTextCommand ----

TdxString TdxPastePlainTextCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandPastePlainTextMenuCaption); }
TdxString TdxPastePlainTextCommand::GetDescription() { return GetResString(szaDiveDizuCommandPastePlainTextDescription); }

bool TdxPastePlainTextCommand::IsDataAvailable() {
  static constexpr std::array<const char16_t*, 3> Formats = {u"UnicodeText", u"Text", u"OEMText"};
  return std::ranges::any_of(Formats, [this](const char16_t* AFormat) { return PasteSource().ContainsData(AFormat, false); });
}

TdxString TdxPastePlainTextCommand::GetTextData() {
  // Unicode text is preferred; the plain Text format is read just when the first yields nothing.
  TdxString text = PasteSource().GetDataAsText(u"UnicodeText", false);
  if (text.empty()) text = PasteSource().GetDataAsText(u"Text", false);
  return text;
}

void TdxPastePlainTextCommand::ModifyModel() {
  const TdxString text = GetTextData();
  // With no text the document is left untouched.
  if (text.empty()) return;
  // The text goes in at the end of the selection, which for a caret is the caret itself.
  GetActivePieceTable()->InsertPlainText(GetDocumentModel()->GetSelection()->GetEnd(), text, GetForceVisible());
}

// ---- TdxPasteImageCommand ----

TdxString TdxPasteImageCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandPasteImageMenuCaption); }
TdxString TdxPasteImageCommand::GetDescription() { return GetResString(szaDiveDizuCommandPasteImageDescription); }

bool TdxPasteImageCommand::IsDataAvailable() { return PasteSource().ContainsData(u"Bitmap", true); }

// The desktop's clipboard carries a bitmap as a picture file, not as a handle.
std::unique_ptr<TdxOfficeImage> TdxPasteImageCommand::Image() {
  TdxMemoryStream stream(PasteSource().GetData(u"Bitmap", true));
  // Empty data is sorted out before any decoder is tried.
  if (stream.Size() == 0) return nullptr;
  try {
    // A decoding error is caught below and counts as no picture, so it doesn't reach
    // ExecuteCommand as a failed paste.
    std::unique_ptr<TdxOfficeImage> image = TdxOfficeImage::CreateImage(stream);
    if (image && image->GetSizeInPixels().cx > 0) return image;
  } catch (const std::exception&) {
  }
  return nullptr;
}

void TdxPasteImageCommand::ModifyModel() {
  std::unique_ptr<TdxOfficeImage> image = Image();
  if (image) InsertPicture(image);
}

TdxRect TdxPasteImageCommand::GetCurrentColumnBounds() { return GetCurrentColumnBounds(GetCaretPosition()); }

TdxRect TdxPasteImageCommand::GetCurrentColumnBounds(TdxCaretPosition& ACaretPosition) {
  // The column is known just when the caret's layout can be brought up to that level. Otherwise
  // the bounds are as large as int32_t allows, so a picture is never wider or higher than they are
  // and keeps its 100 per cent.
  if (ACaretPosition.Update(TdxDocumentLayoutDetailsLevel::Column))
    return ACaretPosition.LayoutPosition().Column()->Bounds();
  constexpr int32_t Unbounded = std::numeric_limits<int32_t>::max();
  return TdxRect{0, 0, Unbounded, Unbounded};
}

int32_t TdxPasteImageCommand::CalculateImageScale(TdxOfficeImage& AImage, const TdxRect& AColumnBounds) {
  // For an EMF the image's own resolution is passed over and 96 is used in both directions.
  const bool emf = AImage.GetRawFormat() == TdxOfficeImageFormat::Emf;
  const float resolutionX = emf ? 96 : AImage.GetHorizontalResolution();
  const float resolutionY = emf ? 96 : AImage.GetVerticalResolution();
  const TdxDocumentLayoutUnitConverter& converter = GetDocumentModel()->LayoutUnitConverter();
  const TdxSize pixels = AImage.GetSizeInPixels();
  // Pixels are converted to layout units, so that the picture and the column bounds are compared
  // in the same unit.
  const TdxSize size{converter.PixelsToLayoutUnits(pixels.cx, resolutionX),
                     converter.PixelsToLayoutUnits(pixels.cy, resolutionY)};
  return GetImageScale(size, AColumnBounds);
}

int32_t TdxPasteImageCommand::GetImageScale(const TdxSize& ASize, const TdxRect& ABounds) {
  // The factor is at most 1 for a column of positive size: pictures are shrunk to fit, never
  // enlarged. The cast to double is needed, as an integer division would give 0 for each picture
  // that is too wide.
  const double x = ABounds.Width() < ASize.cx ? static_cast<double>(ABounds.Width()) / ASize.cx : 1.0;
  const double y = ABounds.Height() < ASize.cy ? static_cast<double>(ABounds.Height()) / ASize.cy : 1.0;
  // The tighter direction decides. A picture of 800 by 300 in a column of 600 by 1000 gives 0.75
  // and 1.0, hence 75. Cutting off instead of rounding keeps the picture inside: 1000 into 335 is
  // 33.5 and becomes 33.
  return static_cast<int32_t>(std::trunc(std::min(x, y) * 100));
}

bool TdxPasteImageCommand::InsertPicture(std::unique_ptr<TdxOfficeImage>& AImage) {
  return InsertPicture(AImage, GetCurrentColumnBounds());
}

bool TdxPasteImageCommand::InsertPicture(std::unique_ptr<TdxOfficeImage>& AImage, const TdxRect& AColumnBounds) {
  // Returns false before anything is moved, so the caller still owns its picture when none was
  // inserted. After a true result AImage is empty.
  if (!AImage || !GetDocumentModel()->GetDocumentCapabilities()->InlinePicturesAllowed()) return false;
  // A picture smaller than a hundredth of the column would otherwise vanish at 0 per cent.
  const int32_t scale = std::max(1, CalculateImageScale(*AImage, AColumnBounds));
  // The scale has to be worked out before this move empties AImage. The same figure goes to both
  // directions, which keeps the proportions.
  InsertPictureCore(std::move(AImage), scale, scale);
  return true;
}

void TdxPasteImageCommand::InsertPictureCore(std::unique_ptr<TdxOfficeImage> ANativeImage, int32_t AScaleX,
                                             int32_t AScaleY) {
  // CreateImage takes over the native image. The reference it returns is held here until the
  // insertion below is done.
  const std::unique_ptr<TdxOfficeImageReference> image = GetDocumentModel()->CreateImage(std::move(ANativeImage));
  GetActivePieceTable()->InsertInlinePicture(GetDocumentModel()->GetSelection()->GetEnd(), *image, AScaleX, AScaleY,
                                             GetForceVisible());
}

// ---- TdxPasteMetafileCommand ----

TdxString TdxPasteMetafileCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandPasteMetafileImageMenuCaption); }
TdxString TdxPasteMetafileCommand::GetDescription() { return GetResString(szaDiveDizuCommandPasteMetafileImageDescription); }

bool TdxPasteMetafileCommand::IsDataAvailable() { return PasteSource().ContainsData(u"EnhancedMetafile", false); }

// ---- dropped files ----

TdxString TdxPasteFilesCommandBase::GetMenuCaption() { return GetResString(szaDiveDizuCommandPasteFilesMenuCaption); }
TdxString TdxPasteFilesCommandBase::GetDescription() { return GetResString(szaDiveDizuCommandPasteFilesDescription); }

std::vector<TdxString> TdxPasteFilesCommandBase::GetFileDropListData() {
  return ParseFileDropList(PasteSource().GetData(FileDropFormat, false));
}

bool TdxPasteImagesFromFilesCommand::IsDataAvailable() { return PasteSource().ContainsData(FileDropFormat, true); }

void TdxPasteImagesFromFilesCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxPasteFilesCommandBase::UpdateUIStateCore(AState);
  // The enabled flag left by the base is passed on, so the restriction starts from that answer and
  // not from plain true.
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->InlinePictures(),
                                           AState->GetEnabled());
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

void TdxPasteImagesFromFilesCommand::ModifyModel() {
  const std::vector<TdxString> names = GetFileDropListData();
  if (names.empty()) return;
  // Taken once before the loop, so the dropped pictures are all scaled to the same column, even
  // though each insertion can change the layout.
  const TdxRect bounds = TdxPasteImageCommand::GetCurrentColumnBounds(GetActiveView()->CaretPosition());
  for (const TdxString& name : names) {
    std::error_code error;
    // The overload with an error code reports a bad path by returning false instead of throwing.
    // Folders and missing files are thus skipped and the remaining names still get their turn.
    if (std::filesystem::is_regular_file(std::filesystem::path(name), error)) PasteImageFromFile(name, bounds);
  }
}

void TdxPasteImagesFromFilesCommand::PasteImageFromFile(const TdxString& AFileName, const TdxRect& ABounds) {
  std::unique_ptr<TdxOfficeImage> image;
  // The try block covers the loading alone. An exception from the insertion further down goes on
  // to the caller, where ExecuteCommand can roll the step back.
  try {
    TdxFileStream stream(std::filesystem::path(AFileName), TdxFileStream::TMode::OpenRead);
    image = TdxOfficeImage::CreateImage(stream);
    if (!image || image->GetSizeInPixels().cx <= 0) return;
    // Keeps the name of the file the picture came from.
    image->SetUri(AFileName);
  } catch (const std::exception&) {
    return;  // not a picture: skipped
  }
  // A temporary command that is never executed; it lends its scaling and insertion, so files and
  // bitmaps are fitted to the column alike.
  TdxPasteImageCommand inserter(DiveDizuControl());
  inserter.InsertPicture(image, ABounds);
}

bool TdxPasteLoadDocumentFromFileCommand::CanLoadFile(const TdxString& AFileName) {
  return GetDocumentModel()->AutodetectDocumentFormat(AFileName, false) != TzaDiveDizuDocumentFormat::Undefined;
}

bool TdxPasteLoadDocumentFromFileCommand::IsDataAvailable() {
  // The quick test for the format spares reading and parsing the list when no files are on offer.
  if (!PasteSource().ContainsData(FileDropFormat, true)) return false;
  const std::vector<TdxString> names = GetFileDropListData();
  // Loading replaces the open document, so exactly one file with a recognized format is accepted.
  // Several files leave this command unavailable.
  return names.size() == 1 && CanLoadFile(names.front());
}

void TdxPasteLoadDocumentFromFileCommand::ModifyModel() {
  const std::vector<TdxString> names = GetFileDropListData();
  // The source is read again here and may have changed since IsDataAvailable, so the count is
  // checked once more.
  if (names.size() != 1) return;
  IdxInnerControl* control = GetInnerControl();
  IzaDiveDizuControl* owner = DiveDizuControl();
  // The name is captured by value because the list dies with this method. The control and its
  // owner are captured as bare pointers and must still exist when the callback runs.
  owner->UpdateUIFromBackgroundThread([control, owner, name = names.front()] { LoadDroppedDocument(*control, *owner, name); });
}

void TdxPasteLoadDocumentFromFileCommand::LoadDroppedDocument(IdxInnerControl& AControl, IzaDiveDizuControl& AOwner,
                                                              const TdxString& AFileName) {
  // Asked before anything is touched, so a refusal keeps the current document.
  if (!AControl.CanCloseExistingDocument()) return;
  // Noted before the load, since a load that fails halfway may alter the flag; the handler below
  // puts it back and then shows the message.
  const bool modified = AControl.GetModified();
  try {
    AControl.LoadDocument(AFileName);
  } catch (const std::exception& E) {
    AControl.SetModified(modified);
    AOwner.ShowErrorMessage(ExceptionMessage(E));
  }
}

// ---- TdxPasteSelectionCoreCommand ----

TdxPasteSelectionCoreCommand::TdxPasteSelectionCoreCommand(IzaDiveDizuControl* AControl,
                                                           std::shared_ptr<IdxPasteSource> APasteSource)
    : TdxMultiCommand(AControl),
      FPasteSource(APasteSource ? std::move(APasteSource) : std::make_shared<TdxEmptyPasteSource>()) {}

void TdxPasteSelectionCoreCommand::CreateCommands() {
  // The list is built first, because AssignPasteSource reaches just the commands that are already
  // in it.
  CreatePasteCommands();
  AssignPasteSource();
}

void TdxPasteSelectionCoreCommand::CreatePasteCommands() {
  const TdxControlCommandClass* rtf = &TdxControlCommandClass::Of<TdxPasteRtfTextCommand>();
  // Either format puts HTML in front of RTF. If HTML paste isn't installed its class is null and
  // skipped, which leaves RTF first in both cases.
  const bool htmlFirst = FPasteSource->ContainsData(u"XML Spreadsheet", false) ||
                         FPasteSource->ContainsData(u"msSourceUrl", false);
  AddCommand(htmlFirst ? dxPasteHtmlTextCommandClass : rtf);
  AddCommand(htmlFirst ? rtf : dxPasteHtmlTextCommandClass);
  AddCommand(&TdxControlCommandClass::Of<TdxPastePlainTextCommand>());
  AddCommand(&TdxControlCommandClass::Of<TdxPasteImageCommand>());
  AddCommand(&TdxControlCommandClass::Of<TdxPasteMetafileCommand>());
  AddCommand(&TdxControlCommandClass::Of<TdxPasteImagesFromFilesCommand>());
}

void TdxPasteSelectionCoreCommand::AddCommand(const TdxControlCommandClass* AClass) {
  if (!AClass) return;
  std::unique_ptr<TdxControlCommand> command = AClass->Create(DiveDizuControl());
  auto* paste = dynamic_cast<TdxPasteContentCommandBase*>(command.get());
  // Undefined means no filter. With a format set, a command is kept if it is a paste command of
  // that very format; otherwise it is destroyed on return.
  if (FFormat != TzaDiveDizuDocumentFormat::Undefined && (!paste || paste->GetFormat() != FFormat)) return;
  Commands().push_back(std::move(command));
}

void TdxPasteSelectionCoreCommand::AssignPasteSource() {
  // The commands share one source object, so a change inside that object is seen by all of them.
  for (const std::unique_ptr<TdxCommand>& command : Commands())
    if (auto* paste = dynamic_cast<TdxPasteContentCommandBase*>(command.get())) paste->SetPasteSource(FPasteSource);
}

void TdxPasteSelectionCoreCommand::SetFormat(TzaDiveDizuDocumentFormat AValue) {
  if (AValue == FFormat) return;
  FFormat = AValue;
  // Without this the commands of the old format would stay in the list next to the new ones.
  Commands().clear();
  CreateCommands();
}

bool TdxPasteSelectionCoreCommand::ExecuteCommand(TdxCommand& ACommand, IdxCommandUIState* AState) {
  // Each attempt has its own point, so a format that fails halfway doesn't leave its part behind
  // for the next one.
  TdxPasteRollbackPoint point(*GetDocumentModel());
  try {
    ACommand.ForceExecute(AState);
    // Clears the message of an earlier attempt. If RTF throws and plain text then succeeds, no
    // failure is left and the user sees no error.
    FFailure.reset();
    return true;
  } catch (const std::exception& E) {
    point.Rollback();
    FFailure = ExceptionMessage(E);
    return false;
  }
}

void TdxPasteSelectionCoreCommand::ForceExecuteCore(IdxCommandUIState* AState) {
  // The command object can run more than once, and a message from the previous run must not be
  // taken for one from this run.
  FFailure.reset();
  TdxMultiCommand::ForceExecuteCore(AState);
}

// ---- TdxPasteDataObjectCoreCommand ----

TdxPasteDataObjectCoreCommand::TdxPasteDataObjectCoreCommand(IzaDiveDizuControl* AControl,
                                                             std::shared_ptr<IdxDataObject> ADataObject)
    : TdxPasteSelectionCoreCommand(AControl, std::make_shared<TdxDataObjectPasteSource>(std::move(ADataObject))) {}

TdxDataObjectPasteSource& TdxPasteDataObjectCoreCommand::DataObjectSource() const {
  // The constructor always passes a TdxDataObjectPasteSource, which is what makes the unchecked
  // cast valid.
  return static_cast<TdxDataObjectPasteSource&>(*PasteSource());
}

const std::shared_ptr<IdxDataObject>& TdxPasteDataObjectCoreCommand::DataObject() const {
  return DataObjectSource().DataObject();
}

void TdxPasteDataObjectCoreCommand::SetDataObject(std::shared_ptr<IdxDataObject> AValue) {
  // Replaces the data inside the shared source, not the source itself. Commands that already hold
  // it see the new object without another AssignPasteSource.
  DataObjectSource().SetDataObject(std::move(AValue));
}

void TdxPasteDataObjectCoreCommand::CreatePasteCommands() {
  // Comes first, so a single dropped document is considered for loading before its data is tried
  // as text or as a picture.
  AddCommand(&TdxControlCommandClass::Of<TdxPasteLoadDocumentFromFileCommand>());
  AddCommand(&TdxControlCommandClass::Of<TdxPasteRtfTextCommand>());
  AddCommand(&TdxControlCommandClass::Of<TdxPastePlainTextCommand>());
  AddCommand(&TdxControlCommandClass::Of<TdxPasteImageCommand>());
  AddCommand(&TdxControlCommandClass::Of<TdxPasteImagesFromFilesCommand>());
}

// ---- TdxPasteSelectionCommand ----

TzaDiveDizuCommandId TdxPasteSelectionCommand::Id() { return TzaDiveDizuCommandId::PasteSelection; }
TdxString TdxPasteSelectionCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandPasteMenuCaption); }
TdxString TdxPasteSelectionCommand::GetDescription() { return GetResString(szaDiveDizuCommandPasteDescription); }

std::unique_ptr<TdxCommand> TdxPasteSelectionCommand::CreateInsertObjectCommand() {
  return std::make_unique<TdxPasteSelectionCoreCommand>(DiveDizuControl(), std::make_shared<TdxClipboardPasteSource>());
}

TdxPasteSelectionCoreCommand& TdxPasteSelectionCommand::Core() {
  // Relies on CreateInsertObjectCommand above; an override of that method would have to return the
  // same type or one derived from it.
  return static_cast<TdxPasteSelectionCoreCommand&>(*GetInsertObjectCommand());
}

TzaDiveDizuDocumentFormat TdxPasteSelectionCommand::Format() { return Core().Format(); }
void TdxPasteSelectionCommand::SetFormat(TzaDiveDizuDocumentFormat AValue) { Core().SetFormat(AValue); }

void TdxPasteSelectionCommand::UpdateUIStateCore(IdxCommandUIState* AState) { Core().UpdateUIState(AState); }

void TdxPasteSelectionCommand::UpdateUIState(IdxCommandUIState* AState) {
  // The core command answers into a state of its own, so AState changes just by the rules below.
  TdxCommandUIStateReference state = Core().CreateDefaultCommandUIState();
  Core().UpdateUIState(state.Get());
  if (state->GetEnabled() && state->GetVisible()) {
    // The Paste option of the behavior and the document's protection come on top of what the core
    // command allows.
    ApplyCommandRestrictionOnEditableControl(AState, Behavior(*this).Paste(), state->GetEnabled());
    ApplyDocumentProtectionToSelectedCharacters(AState);
  } else {
    AState->SetEnabled(false);
    // Called with false so that the option can still affect the state, for instance its
    // visibility, while the command itself remains unavailable.
    ApplyCommandRestrictionOnEditableControl(AState, Behavior(*this).Paste(), false);
  }
  AState->SetChecked(state->GetChecked());
}

void TdxPasteSelectionCommand::ForceExecuteCore(IdxCommandUIState* AState) {
  // This point encloses the whole insertion, not a single format. If a failure is left at the end,
  // what was done around the attempts is taken back as well.
  TdxPasteRollbackPoint point(*GetDocumentModel());
  TdxTransactedInsertObjectCommand::ForceExecuteCore(AState);
  if (Core().Failure()) point.Rollback();
}

void TdxPasteSelectionCommand::ForceExecute(IdxCommandUIState* AState) {
  TdxTransactedInsertObjectCommand::ForceExecute(AState);
  // Shown after the base has returned, so the rollback is finished and no change is pending while
  // the message is on screen.
  if (const std::optional<TdxString>& failure = Core().Failure()) DiveDizuControl()->ShowErrorMessage(*failure);
}

// ---- TdxCopySelectionCommand ----

TdxCopySelectionCommand::TdxCopySelectionCommand(IzaDiveDizuControl* AControl)
    : TzaDiveDizuCaretBasedCommand(AControl), FCopySelectionManager(CreateCopySelectionManager()) {}

TdxCopySelectionCommand::~TdxCopySelectionCommand() = default;

TzaDiveDizuCommandId TdxCopySelectionCommand::Id() { return TzaDiveDizuCommandId::CopySelection; }
TdxString TdxCopySelectionCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandCopySelectionMenuCaption); }
TdxString TdxCopySelectionCommand::GetDescription() { return GetResString(szaDiveDizuCommandCopySelectionDescription); }

// Runs from the constructor, so an override in a subclass would not be reached.
std::unique_ptr<TdxCopySelectionManager> TdxCopySelectionCommand::CreateCopySelectionManager() {
  return GetInnerControl()->CreateCopySelectionManager();
}

bool TdxCopySelectionCommand::FixLastParagraph() const { return FCopySelectionManager->FixLastParagraph(); }
void TdxCopySelectionCommand::SetFixLastParagraph(bool AValue) { FCopySelectionManager->SetFixLastParagraph(AValue); }

void TdxCopySelectionCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  AState->SetChecked(false);
  // Copy is available just for a selection with a length; a bare caret has nothing to copy.
  ApplyCommandsRestriction(AState, Behavior(*this).Copy(), GetDocumentModel()->GetSelection()->GetLength() > 0);
}

void TdxCopySelectionCommand::ExecuteCore() {
  const std::unique_ptr<TdxSelectionRangeCollection> ranges = GetDocumentModel()->GetSelection()->GetSortedSelectionCollection();
  // The result is kept because ExecuteCore returns nothing; the cut command reads it through
  // Copied.
  FCopied = FCopySelectionManager->CopyDocumentRange(GetActivePieceTable(), *ranges);
}

// ---- TdxCutSelectionCommand ----

TzaDiveDizuCommandId TdxCutSelectionCommand::Id() { return TzaDiveDizuCommandId::CutSelection; }
TdxString TdxCutSelectionCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandCutSelectionMenuCaption); }
TdxString TdxCutSelectionCommand::GetDescription() { return GetResString(szaDiveDizuCommandCutSelectionDescription); }

void TdxCutSelectionCommand::CreateCommands() {
  // The order is essential: the copy must have read the text before the second command deletes it.
  Commands().push_back(std::make_unique<TdxCopySelectionCommand>(DiveDizuControl()));
  Commands().push_back(std::make_unique<TdxDeleteNonEmptySelectionCommand>(DiveDizuControl()));
}

void TdxCutSelectionCommand::UpdateUIState(IdxCommandUIState* AState) {
  TdxMultiCommand::UpdateUIState(AState);
  // Starts from the enabled flag the base worked out, so the Cut option is applied on top of it.
  ApplyCommandRestrictionOnEditableControl(AState, Behavior(*this).Cut(), AState->GetEnabled());
}

bool TdxCutSelectionCommand::ExecuteCommand(TdxCommand& ACommand, IdxCommandUIState* AState) {
  TdxMultiCommand::ExecuteCommand(ACommand, AState);
  const auto* copy = dynamic_cast<const TdxCopySelectionCommand*>(&ACommand);
  // Just a copy that failed gives false. The base's result is ignored, and for the delete command
  // the answer is true.
  return !copy || copy->Copied();
}

void TdxCutSelectionCommand::ForceExecuteCore(IdxCommandUIState* AState) {
  for (const std::unique_ptr<TdxCommand>& command : Commands()) {
    // Each command is tested with a state of its own, while AState is what it is executed with.
    // The delete command is thus tested after the copy has run.
    TdxCommandUIStateReference state = command->CreateDefaultCommandUIState();
    command->UpdateUIState(state.Get());
    // The first command that is unavailable or fails ends the whole cut. If the copy fails, the
    // selected text stays in the document.
    if (!state->GetEnabled() || !state->GetVisible() || !ExecuteCommand(*command, AState)) return;
  }
}

// ---- registration ----

std::span<const TdxControlCommandClass* const> ClipboardCommandClasses() {
  // Static, because the returned span merely points at the array and would dangle if it were a
  // local one.
  static const std::array<const TdxControlCommandClass*, 3> Classes = {
      &TdxControlCommandClass::Of<TdxCopySelectionCommand>(),
      &TdxControlCommandClass::Of<TdxPasteSelectionCommand>(),
      &TdxControlCommandClass::Of<TdxCutSelectionCommand>(),
  };
  return Classes;
}

void RegisterClipboardCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, ClipboardCommandClasses());
}
