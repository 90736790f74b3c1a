/*
 * Binds libchafa and GLib at run time: one library handle is opened, every entry of a function
 * table is looked up by name, and the table is handed out only if all were found. The lookups run
 * without checks in between, since a failed one leaves a null pointer and a note of what is
 * missing. Only a complete table is called through, first to redirect GLib's messages and then to
 * limit chafa's threads.
 */
#include "platform/terminal/chafa_library.h"

#include "platform/debug_log.h"
#include "platform/shared_library.h"

namespace platform {
namespace {

// GLib writes its messages (libchafa's failed checks among them) to standard error, which is the
// terminal: over the picture. They go to the debug log instead.
void LogToDebugLog(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer) {
  // GLib passes a null domain for a message logged without one, and a std::string cannot be built
  // from null; such a message is logged as "GLib: ...".
  WriteDebugLog(std::string(domain != nullptr ? domain : "GLib") + ": " + message);
}

}  // namespace

std::unique_ptr<const ChafaFunctions> LoadChafa(std::string& missing) {
  // The pointers outlive this local object because SharedLibrary never closes its handle.
  SharedLibrary library("libchafa.so.0");
  auto chafa = std::make_unique<ChafaFunctions>();
  // The field gives the pointer its type, but the name is only a string: the compiler cannot
  // notice a mismatch between them. A field without a line here stays null and is not reported as
  // missing.
  library.Find(chafa->canvas_config_new, "chafa_canvas_config_new");
  library.Find(chafa->canvas_config_set_bg_color, "chafa_canvas_config_set_bg_color");
  library.Find(chafa->canvas_config_set_canvas_mode, "chafa_canvas_config_set_canvas_mode");
  library.Find(chafa->canvas_config_set_cell_geometry, "chafa_canvas_config_set_cell_geometry");
  library.Find(chafa->canvas_config_set_dither_mode, "chafa_canvas_config_set_dither_mode");
  library.Find(chafa->canvas_config_set_fg_only_enabled, "chafa_canvas_config_set_fg_only_enabled");
  library.Find(chafa->canvas_config_set_geometry, "chafa_canvas_config_set_geometry");
  library.Find(chafa->canvas_config_set_pixel_mode, "chafa_canvas_config_set_pixel_mode");
  library.Find(chafa->canvas_config_set_preprocessing_enabled, "chafa_canvas_config_set_preprocessing_enabled");
  library.Find(chafa->canvas_config_set_symbol_map, "chafa_canvas_config_set_symbol_map");
  library.Find(chafa->canvas_config_set_work_factor, "chafa_canvas_config_set_work_factor");
  library.Find(chafa->canvas_config_unref, "chafa_canvas_config_unref");
  library.Find(chafa->canvas_draw_all_pixels, "chafa_canvas_draw_all_pixels");
  library.Find(chafa->canvas_new, "chafa_canvas_new");
  library.Find(chafa->canvas_print, "chafa_canvas_print");
  library.Find(chafa->canvas_set_char_at, "chafa_canvas_set_char_at");
  library.Find(chafa->canvas_set_colors_at, "chafa_canvas_set_colors_at");
  library.Find(chafa->canvas_unref, "chafa_canvas_unref");
  library.Find(chafa->set_n_threads, "chafa_set_n_threads");
  library.Find(chafa->symbol_map_add_by_range, "chafa_symbol_map_add_by_range");
  library.Find(chafa->symbol_map_add_by_tags, "chafa_symbol_map_add_by_tags");
  library.Find(chafa->symbol_map_new, "chafa_symbol_map_new");
  library.Find(chafa->symbol_map_remove_by_range, "chafa_symbol_map_remove_by_range");
  library.Find(chafa->symbol_map_unref, "chafa_symbol_map_unref");
  library.Find(chafa->term_db_detect, "chafa_term_db_detect");
  library.Find(chafa->term_db_get_default, "chafa_term_db_get_default");
  library.Find(chafa->term_db_get_fallback_info, "chafa_term_db_get_fallback_info");
  library.Find(chafa->term_info_have_seq, "chafa_term_info_have_seq");
  library.Find(chafa->term_info_unref, "chafa_term_info_unref");
  // GLib's functions are found through the same handle, as libchafa depends on GLib.
  library.Find(chafa->get_environ, "g_get_environ");
  library.Find(chafa->log_set_default_handler, "g_log_set_default_handler");
  library.Find(chafa->strfreev, "g_strfreev");
  library.Find(chafa->string_free, "g_string_free");
  // Holds the first failure only: with canvas_print and string_free both absent, it reads
  // "chafa_canvas_print is missing". On success it empties the caller's string.
  missing = library.Missing();
  if (!missing.empty()) return nullptr;
  chafa->log_set_default_handler(LogToDebugLog, nullptr);
  // A picture of a few lines is quickly made in one thread; more would be started for every picture.
  chafa->set_n_threads(1);
  return chafa;
}

}  // namespace platform
