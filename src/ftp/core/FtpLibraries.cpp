/*
 * Loads libcurl, libssl and libcrypto at run time the first time get() is called. It resolves
 * every needed function into an FtpLibraries table. A missing library or symbol leaves ok false
 * with a message in error, and get() then returns null. The static local is built only once and is
 * thread-safe by C++ rules. The QLibrary objects go out of scope without unloading, so the
 * resolved pointers stay valid.
 */
#include "FtpLibraries.h"

#include <QLibrary>

namespace {

struct Loaded
{
    FtpLibraries api;
    bool ok = false;
    QString error;

    Loaded()
    {
        // The versions the program was built with; OpenSSL comes in with
        // libcurl, so both share one instance.
        QLibrary curl(QStringLiteral("curl"), 4);
        QLibrary ssl(QStringLiteral("ssl"), OPENSSL_VERSION_MAJOR);
        QLibrary crypto(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
        // Stops at the first library that will not load and names that file in the message.
        for (QLibrary *library : {&curl, &ssl, &crypto}) {
            if (!library->load()) {
                error = QStringLiteral("Knihovnu %1 nelze načíst: %2").arg(library->fileName(), library->errorString());
                return;
            }
        }
        bool all = true;
        // Casts each resolved symbol to the type of the table member it fills. Every name is
        // tried, but a single missing symbol makes all false.
        const auto resolve = [&all](QLibrary &library, auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        resolve(curl, api.global_init, "curl_global_init");
        resolve(curl, api.easy_init, "curl_easy_init");
        resolve(curl, api.easy_cleanup, "curl_easy_cleanup");
        resolve(curl, api.easy_reset, "curl_easy_reset");
        resolve(curl, api.easy_setopt, "curl_easy_setopt");
        resolve(curl, api.easy_perform, "curl_easy_perform");
        resolve(curl, api.easy_strerror, "curl_easy_strerror");
        resolve(curl, api.slist_append, "curl_slist_append");
        resolve(curl, api.slist_free_all, "curl_slist_free_all");
        resolve(ssl, api.ssl_ctx_set_cert_verify_callback, "SSL_CTX_set_cert_verify_callback");
        resolve(crypto, api.x509_store_ctx_get0_cert, "X509_STORE_CTX_get0_cert");
        resolve(crypto, api.x509_store_ctx_set_error, "X509_STORE_CTX_set_error");
        resolve(crypto, api.x509_verify_cert, "X509_verify_cert");
        resolve(crypto, api.i2d_x509, "i2d_X509");
        resolve(crypto, api.d2i_x509, "d2i_X509");
        resolve(crypto, api.x509_free, "X509_free");
        resolve(crypto, api.x509_get_subject_name, "X509_get_subject_name");
        resolve(crypto, api.x509_get_issuer_name, "X509_get_issuer_name");
        resolve(crypto, api.x509_name_print_ex, "X509_NAME_print_ex");
        resolve(crypto, api.bio_new, "BIO_new");
        resolve(crypto, api.bio_s_mem, "BIO_s_mem");
        resolve(crypto, api.bio_ctrl, "BIO_ctrl");
        resolve(crypto, api.bio_free, "BIO_free");
        if (!all) {
            error = QStringLiteral("Knihovna pro síťové přenosy nemá očekávané funkce.");
            return;
        }
        // curl's global setup runs only once every function is present.
        api.global_init(CURL_GLOBAL_DEFAULT);
        ok = true;
        // The libraries stay loaded for the rest of the program's life.
    }
};

} // namespace

const FtpLibraries *FtpLibraries::get(QString *error)
{
    static const Loaded loaded;
    // error is written only on failure.
    if (!loaded.ok && error)
        *error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}
