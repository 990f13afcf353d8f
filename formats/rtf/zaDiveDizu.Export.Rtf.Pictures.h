#pragma once

// Pictures as RTF "pict" groups: a header with sizes and scales and the bytes as
// hexadecimal text. EMF, JPEG and WMF keep their own format; every other picture is
// written as PNG, a chart as the picture it is drawn as. A strategy wraps the group for
// an inline or a floating picture.

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/Platform.Geometry.h"

#include <memory>
#include <string_view>

class IdxPictureContainerRun;
class TdxMemoryStream;
class TdxRtfBuilder;

class TdxRtfPictureExporter {
public:
  // AImage: the picture written for the run's.
  TdxRtfPictureExporter(TdxRtfBuilder& ARtfBuilder, IdxPictureContainerRun& ARun, TdxOfficeImage& AImage);
  virtual ~TdxRtfPictureExporter() = default;

  // The exporter for AImageFormat; none when the image cannot be written in it.
  static std::unique_ptr<TdxRtfPictureExporter> CreateRtfPictureExporter(TdxRtfBuilder& ARtfBuilder,
                                                                         IdxPictureContainerRun& ARun,
                                                                         TdxOfficeImage& AImage,
                                                                         TdxOfficeImageFormat AImageFormat);
  // "{", the header, the bytes, "}".
  void Export();

protected:
  // In hundredths of a millimetre.
  virtual TdxSize GetPictureSize() = 0;
  // In twips.
  virtual TdxSize GetDesiredPictureSize() = 0;
  // In percent.
  virtual TdxSizeF GetPictureScale();
  // The blip control word with its backslash.
  virtual std::u16string_view RtfPictureType() = 0;
  virtual void WritePictureType();
  virtual std::unique_ptr<TdxMemoryStream> GetImageBytesStream() = 0;

  TdxOfficeImage& Image() const { return FImage; }
  IdxPictureContainerRun& Run() const { return FRun; }
  TdxRtfBuilder& RtfBuilder() const { return FRtfBuilder; }

private:
  void WritePictureHeader();

  TdxRtfBuilder& FRtfBuilder;
  IdxPictureContainerRun& FRun;
  TdxOfficeImage& FImage;
};

// How the picture group is wrapped.
class TdxRtfPictureExportStrategy {
public:
  virtual ~TdxRtfPictureExportStrategy() = default;

  // A WMF picture bare where WritesMetafileBare; any other in the shape wrapper, then, with
  // ADuplicateObjectAsMetafile, again as WMF in the non-shape wrapper.
  void Export(TdxRtfBuilder& ARtfBuilder, IdxPictureContainerRun& ARun, bool ADuplicateObjectAsMetafile);

protected:
  virtual bool WritesMetafileBare() const = 0;
  virtual void ExportShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) = 0;
  virtual void ExportShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) = 0;
  virtual void ExportNonShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) = 0;
  virtual void ExportNonShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) = 0;
};

// "\*\shppict" and "\nonshppict" groups.
class TdxRtfInlinePictureExportStrategy final : public TdxRtfPictureExportStrategy {
protected:
  // A bare "pict" group is an inline picture of its own.
  bool WritesMetafileBare() const override { return true; }
  void ExportShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) override;
  void ExportShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) override;
  void ExportNonShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) override;
  void ExportNonShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) override;
};

// The shape property "pib" and the shape result "\shprslt".
class TdxRtfFloatingObjectPictureExportStrategy final : public TdxRtfPictureExportStrategy {
protected:
  // Readers take a shape's picture from "pib" only: a bare group in the shape is lost.
  bool WritesMetafileBare() const override { return false; }
  void ExportShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) override;
  void ExportShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) override;
  void ExportNonShapePicturePrefix(TdxRtfBuilder& ARtfBuilder) override;
  void ExportNonShapePicturePostfix(TdxRtfBuilder& ARtfBuilder) override;
};
