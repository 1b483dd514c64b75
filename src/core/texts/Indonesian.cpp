/*
 * Supplies the Indonesian wording, one constant text for each of the 107 keys that the English
 * table has, in the same order. One function returns them together as a Table, and the choice of a
 * row and the filling of its %s are left to whoever receives it. The tone is informal, with "kamu"
 * and the ending "-mu" for the player, and the currency is "koin" in each row that names it. All
 * the texts are plain ASCII, so here a text has as many bytes as characters.
 */
#include "core/texts/Texts.h"

namespace solitaire::texts {

// Each call gives the same rows, since nothing here depends on a setting or on an earlier call.
// The keys stay in their English form because they are identifiers, not words to show; only the
// texts are translated.
Table indonesian() {
    // Nouns do not change with number in Indonesian, so "Waktumu %s detik" reads correctly with 1
    // as with 30. The describing word follows the noun, which turns the pair FC_FREE and FC_CHIP
    // into "Koin" and "Gratis": the first key holds the coin and the second holds "free".
    // SWITCH_OFF is "TDK", a short form of the "Tidak" in HELP_NO. Two rows differ in sense from
    // the English: WS_YOU_HAVE is "Saldomu" (your balance), and IR_NO_THANKS is "Lain Kali"
    // (another time).
    static constexpr Text table[] = {
        // Warnings
        {"W_TYPE_1", "Kamu akan keluar dari turnamen. Progresmu akan hilang!"},
        {"W_TYPE_2", "Kamu akan keluar dari duel. Taruhanmu akan hangus!"},
        {"W_TYPE_3", "Kamu akan keluar dari permainan. Progresmu akan hilang!"},
        {"W_TYPE_4", "Perlu koneksi internet!"},
        {"W_TYPE_5", "Koinmu tidak cukup!"},
        {"W_TYPE_6", "Sesimu telah berakhir!"},
        {"W_TYPE_7", "Yakin ingin mengulang?"},
        {"W_TYPE_8", "Yakin ingin kembali ke titik itu?"},
        {"W_TYPE_9", "Beli warna ini seharga %s koin!"},
        {"W_TYPE_10", "Beli dek ini seharga %s koin!"},
        {"W_TYPE_11", "Beli latar ini seharga %s koin!"},

        // Modes, waiting and tournament stages
        {"GT_D1", "Satu Kartu"},
        {"GT_D3", "Tiga Kartu"},
        {"GT_WD", "Bisa Menang"},
        {"GT_DUEL", "Duel"},
        {"GT_TOUR", "Turnamen"},
        {"GT_WATCH", "Raih 50 Koin"},
        {"VIDEO_PLAYING", "Video diputar"},
        {"VIDEO_REWARD", "Hadiahmu datang di akhir"},
        {"ACT_FETCH", "Memuat Kartu.."},
        {"ACT_FINDO", "Mencari Lawan.."},
        {"ACT_FINDT", "Mencari Turnamen.."},
        {"ACT_ESTAB", "Sedang menghubungkan.."},
        {"TOUR_FIRST", "Selamat, Kamu Juara 1!"},
        {"TOUR_SECOND", "Selamat, Kamu Juara 2!"},
        {"TOUR_QUART", "Perempat Final Dimulai.."},
        {"TOUR_SEMI", "Semifinal Dimulai.."},
        {"TOUR_FINAL", "Final Dimulai.."},
        {"TOUR_LOST", "Maaf, Kamu Kalah!"},
        {"TOUR_WAIT", "Menunggu Lawan"},

        // The table
        {"GAME_BEAT", "Target: %s"},
        {"GAME_SCORE", "Skor: %s"},
        {"GAME_TIME", "Waktu: %s"},
        {"GAME_MOVE", "Gerak: %s"},
        {"GAME_LOST", "Kalah"},
        {"GAME_HINT", "Tak Ada Saran"},
        {"GAME_WON", "Menang"},
        {"GAME_YC", "Waktumu %s detik"},
        {"GAME_RC", "Waktu lawan %s detik"},
        {"GAME_AUTOC", "Selesaikan"},

        // Statistics
        {"STAT_MP", "Dimainkan"},
        {"STAT_MW", "Menang"},
        {"STAT_BS", "Skor Terbaik"},
        {"STAT_BM", "Rekor Gerak"},
        {"STAT_BT", "Rekor Waktu"},
        {"STAT_DP", "Jumlah Duel"},
        {"STAT_DW", "Menang Duel"},
        {"STAT_TP", "Total Bayar"},
        {"STAT_TG", "Total Hadiah"},
        {"STAT_TOURP", "Diikuti"},
        {"STAT_T1", "Juara 1"},
        {"STAT_T2", "Juara 2"},
        {"DEMO_T1", "Atur Nama"},
        {"DEMO_T2", "Atur Avatar"},
        {"MORE_APPS", "Aplikasi Lain"},

        // Help and fees
        {"HELP_FEE", "Biaya"},
        {"HELP_REWARD", "Hadiah"},
        {"HELP_INT", "Perlu Internet"},
        {"HELP_YES", "Ya"},
        {"HELP_NO", "Tidak"},
        {"HELP_T1", "Hadiah 1"},
        {"HELP_T2", "Hadiah 2"},

        // Daily reward
        {"DAILY_TITLE", "Hadiah Harian"},
        {"DAILY_1ST", "Hari 1"},
        {"DAILY_2ND", "Hari 2"},
        {"DAILY_3RD", "Hari 3"},
        {"DAILY_4TH", "Hari 4"},
        {"DAILY_5TH", "Hari 5+"},
        {"DAILY_NOTIFICATION", "Hadiah harianmu sudah siap. AYO MAIN!"},
        {"DAILY_DONT_MISS", "Hadiah harianmu hampir hangus. AYO AMBIL!"},
        {"DAILY_COLLECT", "Ambil"},

        // Store, credits, options and profile
        {"STORE", "Toko"},
        {"ABOUT_TITLE", "Tentang"},
        {"ABOUT_DEV", "Pengembang"},
        {"ABOUT_GRAPH", "Grafis"},
        {"ABOUT_THANK", "Terima Kasih"},
        {"OPT_LEFT_HAND", "Kidal"},
        {"OPT_NO_BG", "Tanpa Latar"},
        {"OPT_SOUND", "Suara"},
        {"OPS_BGS", "Latar"},
        {"OPS_DECKS", "Dek"},
        {"SWITCH_ON", "YA"},
        {"SWITCH_OFF", "TDK"},
        {"OPS_SETTINGS", "Setelan"},
        {"PR_PROFILE", "PROFIL"},
        {"PR_SELECT_AVATAR", "Pilih Foto Profil"},
        {"PR_WRITE_NAME", "Tulis namamu"},
        {"PR_STATS", "Statistik"},
        {"PR_HELP", "Bantuan"},
        {"OPT_COLOR", "Warna"},
        {"FC_FREE", "Koin"},
        {"FC_CHIP", "Gratis"},
        {"ONLINE_MODE", "Mode Online"},

        // Dialogs and results
        {"SBS_SELECT_BET", "Pilih Taruhan"},
        {"SBS_START_DUEL", "Mulai Duel"},
        {"SBS_START_TOURNAMENT", "Mulai Turnamen"},
        {"RS_NEW_GAME", "Main Baru"},
        {"RS_REPLAY", "Ulangi"},
        {"RS_CONTINUE", "Lanjut"},
        {"RS_WARNING", "Perhatian"},
        {"RS_EXIT", "Keluar"},
        {"PPV_FREE", "Gratis"},
        {"WS_RECORD", "Rekor Baru"},
        {"WS_YOU_HAVE", "Saldomu"},
        {"IR_GET_FREE", "Beri nilai, dapat KOIN gratis :)"},
        {"IR_NO_THANKS", "Lain Kali"},
        {"IR_RATE_US", "Beri Nilai"},
    };
    // The rows are constexpr, so they are ready before the first call and this line has only a
    // Table to make. It also means that a row cannot hold a value known only at run time; such a
    // value needs a %s, as in "Skor: %s".
    return table;
}

} // namespace solitaire::texts
