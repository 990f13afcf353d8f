/*
 * Writes pictures as hex-coded \pict groups. A strategy picks the image and its format and puts
 * the wrapper around it, which differs for inline and floating pictures. For each copy it has a
 * factory make the exporter for that format, which writes the header and then the bytes. The base
 * exporter fixes the layout of the group, and the subclasses supply the type keyword, the two
 * sizes and the encoded bytes.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.Pictures.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Builder.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int64_t MaxGoal = 32767;

// Zero or negative sizes become 1 and too large ones are capped, so the narrowing cast cannot
// wrap.
int32_t AtLeastOne(int64_t AValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(AValue, 1, std::numeric_limits<int32_t>::max()));
}

// Rounded to the nearest integer, ties to even, within 1 and the largest parameter.
int32_t ScaleParameter(double AValue) {
  // The cap comes before the cast, because converting a double beyond the range of int64_t is
  // undefined. A scale of 12.5 gives 12 and 0.2 gives 1.
  return AtLeastOne(static_cast<int64_t>(std::nearbyint(std::min(AValue, 2147483647.0))));
}

// The cast is unchecked: the run must belong to a full TdxDocumentModel. The returned reference
// lives no longer than that model.
const IdxDocumentModelUnitConverter& UnitConverterOf(IdxPictureContainerRun& ARun) {
  return static_cast<TdxDocumentModel&>(*ARun.GetDocumentModel()).UnitConverter();
}

// Metafiles: the content's original size.
class TdxRtfMetafilePictureExporter : public TdxRtfPictureExporter {
public:
  using TdxRtfPictureExporter::TdxRtfPictureExporter;

protected:
  // Becomes \picw and \pich, in hundredths of a millimetre; the method below gives the same size
  // in twips for the goals.
  TdxSize GetPictureSize() override {
    return UnitConverterOf(Run()).ModelUnitsToHundredthsOfMillimeter(Run().GetPictureContent()->GetOriginalSize());
  }
  TdxSize GetDesiredPictureSize() override {
    return UnitConverterOf(Run()).ModelUnitsToTwips(Run().GetPictureContent()->GetOriginalSize());
  }
};

// The type keyword carries a number here, so WritePictureType is overridden as well as
// RtfPictureType.
class TdxRtfWmfPictureExporter final : public TdxRtfMetafilePictureExporter {
public:
  using TdxRtfMetafilePictureExporter::TdxRtfMetafilePictureExporter;

protected:
  std::u16string_view RtfPictureType() override { return u"\\wmetafile"; }
  // With the metafile's mapping mode.
  void WritePictureType() override { RtfBuilder().WriteCommand(RtfPictureType(), 8); }
  // Asks for WMF whatever the image's raw format is, which lets this class also write the metafile
  // copy of a raster picture.
  std::unique_ptr<TdxMemoryStream> GetImageBytesStream() override {
    return Image().GetImageBytesStream(TdxOfficeImageFormat::Wmf);
  }
};

class TdxRtfEmfPictureExporter final : public TdxRtfMetafilePictureExporter {
public:
  using TdxRtfMetafilePictureExporter::TdxRtfMetafilePictureExporter;

protected:
  std::u16string_view RtfPictureType() override { return u"\\emfblip"; }
  std::unique_ptr<TdxMemoryStream> GetImageBytesStream() override {
    return Image().GetImageBytesStream(TdxOfficeImageFormat::Emf);
  }
};

// Raster pictures: the image's own size.
class TdxRtfBitmapPictureExporter : public TdxRtfPictureExporter {
public:
  using TdxRtfPictureExporter::TdxRtfPictureExporter;

protected:
  // Selects the encoding of the bytes and must agree with the keyword from RtfPictureType, since
  // readers decode by that keyword.
  virtual TdxOfficeImageFormat GetImageFormat() = 0;
  TdxSize GetPictureSize() override { return Image().GetSizeInHundredthsOfMillimeter(); }
  TdxSize GetDesiredPictureSize() override { return Image().GetSizeInTwips(); }
  std::unique_ptr<TdxMemoryStream> GetImageBytesStream() override { return Image().GetImageBytesStream(GetImageFormat()); }
};

class TdxRtfJpegPictureExporter final : public TdxRtfBitmapPictureExporter {
public:
  using TdxRtfBitmapPictureExporter::TdxRtfBitmapPictureExporter;

protected:
  TdxOfficeImageFormat GetImageFormat() override { return TdxOfficeImageFormat::Jpeg; }
  std::u16string_view RtfPictureType() override { return u"\\jpegblip"; }
};

class TdxRtfPngPictureExporter final : public TdxRtfBitmapPictureExporter {
public:
  using TdxRtfBitmapPictureExporter::TdxRtfBitmapPictureExporter;

protected:
  TdxOfficeImageFormat GetImageFormat() override { return TdxOfficeImageFormat::Png; }
  std::u16string_view RtfPictureType() override { return u"\\pngblip"; }
};

}  // namespace

// ---- TdxRtfPictureExporter ----

TdxRtfPictureExporter::TdxRtfPictureExporter(TdxRtfBuilder& ARtfBuilder, IdxPictureContainerRun& ARun,
                                             TdxOfficeImage& AImage)
    : FRtfBuilder(ARtfBuilder), FRun(ARun), FImage(AImage) {}

// Gives null when the image cannot be exported in the requested format, so callers must test the
// result. The check is made on AFormat itself, before formats without a case of their own fall to
// PNG.
std::unique_ptr<TdxRtfPictureExporter> TdxRtfPictureExporter::CreateRtfPictureExporter(TdxRtfBuilder& ARtfBuilder,
                                                                                     IdxPictureContainerRun& ARun,
                                                                                     TdxOfficeImage& AImage,
                                                                                     TdxOfficeImageFormat AFormat) {
  if (!AImage.IsExportSupported(AFormat)) return nullptr;
  switch (AFormat) {
    case TdxOfficeImageFormat::Emf: return std::make_unique<TdxRtfEmfPictureExporter>(ARtfBuilder, ARun, AImage);
    case TdxOfficeImageFormat::Jpeg: return std::make_unique<TdxRtfJpegPictureExporter>(ARtfBuilder, ARun, AImage);
    case TdxOfficeImageFormat::Wmf: return std::make_unique<TdxRtfWmfPictureExporter>(ARtfBuilder, ARun, AImage);
    default: return std::make_unique<TdxRtfPngPictureExporter>(ARtfBuilder, ARun, AImage);
  }
}

TdxSizeF TdxRtfPictureExporter::GetPictureScale() { return {FRun.GetScaleX(), FRun.GetScaleY()}; }

void TdxRtfPictureExporter::WritePictureType() { FRtfBuilder.WriteCommand(RtfPictureType()); }

// The header must be complete before the hex data, because the data fills the rest of the \pict
// group.
void TdxRtfPictureExporter::Export() {
  FRtfBuilder.OpenGroup();
  WritePictureHeader();
  const std::unique_ptr<TdxMemoryStream> bytes = GetImageBytesStream();
  FRtfBuilder.WriteByteArrayAsHex(bytes->Data());
  FRtfBuilder.CloseGroup();
}

void TdxRtfPictureExporter::WritePictureHeader() {
  const TdxSize size = GetPictureSize();
  const TdxSize goal = GetDesiredPictureSize();
  const TdxSizeF scale = GetPictureScale();
  // Readers take goals up to 32767 twips only: a larger picture is written smaller
  // and scaled up by as much. 64 bits, so the doubled scales cannot wrap.
  int64_t w = size.cx, h = size.cy, gw = goal.cx, gh = goal.cy;
  double sx = scale.cx, sy = scale.cy;
  // Both axes are halved together, even if only one is too large, to keep the proportions. A goal
  // of 100000 by 20000 at scale 100 goes through 50000 by 10000 to 25000 by 5000 at scale 400.
  // Halving drops remainders and can bring a very thin side to 0, which AtLeastOne turns into 1.
  while (gw > MaxGoal || gh > MaxGoal) {
    gw /= 2;
    gh /= 2;
    w /= 2;
    h /= 2;
    sx *= 2;
    sy *= 2;
  }
  FRtfBuilder.WriteCommand(u"\\pict");
  WritePictureType();
  FRtfBuilder.WriteCommand(u"\\picw", AtLeastOne(w));
  FRtfBuilder.WriteCommand(u"\\pich", AtLeastOne(h));
  FRtfBuilder.WriteCommand(u"\\picwgoal", AtLeastOne(gw));
  FRtfBuilder.WriteCommand(u"\\pichgoal", AtLeastOne(gh));
  FRtfBuilder.WriteCommand(u"\\picscalex", ScaleParameter(sx));
  FRtfBuilder.WriteCommand(u"\\picscaley", ScaleParameter(sy));
  // The address goes into a \* group, which readers that do not know it skip. It is written as
  // escaped text, as it may contain backslashes or braces.
  const TdxString uri = Image().GetUri();
  if (uri.empty()) return;
  FRtfBuilder.OpenGroup();
  FRtfBuilder.WriteCommand(u"\\*\\dximageuri");
  FRtfBuilder.WriteText(uri);
  FRtfBuilder.CloseGroup();
}

// ---- strategies ----

void TdxRtfPictureExportStrategy::Export(TdxRtfBuilder& ARtfBuilder, IdxPictureContainerRun& ARun,
                                         bool ADuplicateObjectAsMetafile) {
  // The run must have picture content, which is not tested here; the floating object exporter
  // checks it before calling. The format below is that of the image PictureToWrite returns, which
  // need not be the run's own.
  TdxOfficeImage& image = PictureToWrite(ARun.GetPictureContent()->Image(), *ARun.GetDocumentModel()->GetFontCache());
  const auto write = [&](TdxOfficeImageFormat AFormat) {
    // An unsupported format writes no \pict group and raises no error.
    if (auto exporter = TdxRtfPictureExporter::CreateRtfPictureExporter(ARtfBuilder, ARun, image, AFormat))
      exporter->Export();
  };
  const TdxOfficeImageFormat format = image.GetRawFormat();
  // A bare WMF gets neither wrapper nor second copy.
  if (format == TdxOfficeImageFormat::Wmf && WritesMetafileBare()) return write(format);
  ExportShapePicturePrefix(ARtfBuilder);
  write(format);
  ExportShapePicturePostfix(ARtfBuilder);
  // The second copy is for readers that do not take the first. With the option on, a PNG is
  // written once as PNG and once as WMF, provided the image can deliver WMF bytes.
  if (!ADuplicateObjectAsMetafile || !image.CanGetImageBytes(TdxOfficeImageFormat::Wmf)) return;
  ExportNonShapePicturePrefix(ARtfBuilder);
  write(TdxOfficeImageFormat::Wmf);
  ExportNonShapePicturePostfix(ARtfBuilder);
}

// The group stays open for the picture and is closed by the matching postfix; the calls must come
// in pairs.
void TdxRtfInlinePictureExportStrategy::ExportShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) {
  ARtfBuilder.OpenGroup();
  ARtfBuilder.WriteCommand(u"\\*\\shppict");
}

void TdxRtfInlinePictureExportStrategy::ExportShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) {
  ARtfBuilder.CloseGroup();
}

void TdxRtfInlinePictureExportStrategy::ExportNonShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) {
  ARtfBuilder.OpenGroup();
  ARtfBuilder.WriteCommand(u"\\nonshppict");
}

void TdxRtfInlinePictureExportStrategy::ExportNonShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) {
  ARtfBuilder.CloseGroup();
}

// The picture becomes the value of the shape property "pib". The \sn group is closed here, but \sp
// and \sv stay open, so the postfix has two groups to close.
void TdxRtfFloatingObjectPictureExportStrategy::ExportShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) {
  ARtfBuilder.OpenGroup();
  ARtfBuilder.WriteCommand(u"\\sp");
  ARtfBuilder.OpenGroup();
  ARtfBuilder.WriteCommand(u"\\sn");
  ARtfBuilder.WriteTextDirect(u"pib");
  ARtfBuilder.CloseGroup();
  ARtfBuilder.OpenGroup();
  ARtfBuilder.WriteCommand(u"\\sv");
}

// Closes \sv, then \sp.
void TdxRtfFloatingObjectPictureExportStrategy::ExportShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) {
  ARtfBuilder.CloseGroup();
  ARtfBuilder.CloseGroup();
}

// Opens a single group, unlike the prefix above, so its postfix closes just one.
void TdxRtfFloatingObjectPictureExportStrategy::ExportNonShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) {
  ARtfBuilder.OpenGroup();
  ARtfBuilder.WriteCommand(u"\\shprslt");
  ARtfBuilder.WriteCommand(u"\\par");
  ARtfBuilder.WriteCommand(u"\\pard");
}

void TdxRtfFloatingObjectPictureExportStrategy::ExportNonShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) {
  ARtfBuilder.CloseGroup();
}
