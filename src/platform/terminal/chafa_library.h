#pragma once

#include <chafa.h>

#include <memory>
#include <string>

namespace platform {

// The functions of libchafa, and of GLib, which it brings in, that the pictures call; named as in the
// libraries, without their prefixes.
struct ChafaFunctions {
  decltype(&::chafa_canvas_config_new) canvas_config_new;
  decltype(&::chafa_canvas_config_set_bg_color) canvas_config_set_bg_color;
  decltype(&::chafa_canvas_config_set_canvas_mode) canvas_config_set_canvas_mode;
  decltype(&::chafa_canvas_config_set_cell_geometry) canvas_config_set_cell_geometry;
  decltype(&::chafa_canvas_config_set_dither_mode) canvas_config_set_dither_mode;
  decltype(&::chafa_canvas_config_set_fg_only_enabled) canvas_config_set_fg_only_enabled;
  decltype(&::chafa_canvas_config_set_geometry) canvas_config_set_geometry;
  decltype(&::chafa_canvas_config_set_pixel_mode) canvas_config_set_pixel_mode;
  decltype(&::chafa_canvas_config_set_preprocessing_enabled) canvas_config_set_preprocessing_enabled;
  decltype(&::chafa_canvas_config_set_symbol_map) canvas_config_set_symbol_map;
  decltype(&::chafa_canvas_config_set_work_factor) canvas_config_set_work_factor;
  decltype(&::chafa_canvas_config_unref) canvas_config_unref;
  decltype(&::chafa_canvas_draw_all_pixels) canvas_draw_all_pixels;
  decltype(&::chafa_canvas_new) canvas_new;
  decltype(&::chafa_canvas_print) canvas_print;
  decltype(&::chafa_canvas_set_char_at) canvas_set_char_at;
  decltype(&::chafa_canvas_set_colors_at) canvas_set_colors_at;
  decltype(&::chafa_canvas_unref) canvas_unref;
  decltype(&::chafa_set_n_threads) set_n_threads;
  decltype(&::chafa_symbol_map_add_by_range) symbol_map_add_by_range;
  decltype(&::chafa_symbol_map_add_by_tags) symbol_map_add_by_tags;
  decltype(&::chafa_symbol_map_new) symbol_map_new;
  decltype(&::chafa_symbol_map_remove_by_range) symbol_map_remove_by_range;
  decltype(&::chafa_symbol_map_unref) symbol_map_unref;
  decltype(&::chafa_term_db_detect) term_db_detect;
  decltype(&::chafa_term_db_get_default) term_db_get_default;
  decltype(&::chafa_term_db_get_fallback_info) term_db_get_fallback_info;
  decltype(&::chafa_term_info_have_seq) term_info_have_seq;
  decltype(&::chafa_term_info_unref) term_info_unref;
  decltype(&::g_get_environ) get_environ;
  decltype(&::g_log_set_default_handler) log_set_default_handler;
  decltype(&::g_strfreev) strfreev;
  decltype(&::g_string_free) string_free;
};

// libchafa is loaded when the graphics screen first needs it, not at start: with GLib it took a seventh
// of the start-up time and a quarter of the memory of a program that mostly shows text. Nothing where it
// cannot be loaded, with what is missing in `missing`. GLib's messages go to the debug log from then on.
[[nodiscard]] std::unique_ptr<const ChafaFunctions> LoadChafa(std::string& missing);

// GLib's string that libchafa prints into, freed with its text.
struct GStringFree {
  decltype(&::g_string_free) string_free;
  void operator()(GString* text) const { string_free(text, TRUE); }
};
using OwnedGString = std::unique_ptr<GString, GStringFree>;

}  // namespace platform
