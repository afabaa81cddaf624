/*
 * Builds the fusion page and, on redraw, positions its cards before refreshing their looks.
 */
#include "Game/planet/essenc_page_scr.h"

void essenc_page_scr::InitScreen() {
    add_frame(text(Text::fusion_caption));
    zone = &add_screen<essenc_page_zone>({20, 116});
    es_page_alert = &add_hidden_screen<essenc_page_alert>({0, 0});
}

void essenc_page_scr::redraw() {
    zone->repos();
    zone->redraw();
}
