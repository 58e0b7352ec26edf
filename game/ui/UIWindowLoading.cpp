/*
 * Fills a loading bar and writes its percentage: 0.25 fills a quarter of the bar and gives the
 * text 25.
 */
#include "ui/UIWindowLoading.h"

#include "core/STRING.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIBuilder.h"

void UIWindowLoading::FillBar(engine::Image* bar, engine::Label* text, float value) {
    if (bar) bar->SetFillAmount(value);
    UIBuilder::SetText(text, STRING::GetFormat("txt_loadingbar", value * 100.0f));
}
