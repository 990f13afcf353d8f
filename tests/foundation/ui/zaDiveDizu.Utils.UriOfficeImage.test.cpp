/*
 * Checks that a picture whose address leads nowhere shows a PNG placeholder of the requested size
 * and reports that it is not loaded.
 */
#include "foundation/zaDiveDizu.ServiceManager.h"
#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

TEST(UriOfficeImageWithCodec, PlaceholderOfARequestedSizeIsAPng) {
  velmo::test::QtTestApplication();
  InstallQtImageCodec();
  TdxImageCache cache;
  TdxServiceManager services;
  TdxUriOfficeImage picture(&cache, &services, {u"nowhere"}, 96, 48, false, 0);
  EXPECT_EQ(picture.GetRawFormat(), TdxOfficeImageFormat::Png);
  EXPECT_EQ(TdxQtImageCodec().Detect(picture.Image()->StoredData()), TdxImageDataFormat::dxImagePng);
  // Pixel (95, 47) is the last one of 96 x 48, so reading it also tests the size.
  EXPECT_EQ(picture.Image()->Bitmap()->Pixel(95, 47), 0xFF000000u);
  EXPECT_FALSE(picture.GetIsLoaded());
  SetImageCodec(nullptr);
}

}  // namespace
