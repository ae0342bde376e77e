#pragma once

#include <QString>
#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

// libcurl and OpenSSL, opened by the first FTP session instead of at the
// program's start. Linked in, the two and what they bring along (Kerberos,
// LDAP, GnuTLS, SSH ...) cost every start time and over 5 MB of memory, most
// of it in programs that never open the FTP window.
struct FtpLibraries
{
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_reset) easy_reset = nullptr;
    CURLcode (*easy_setopt)(CURL *, CURLoption, ...) = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    decltype(&SSL_CTX_set_cert_verify_callback) ssl_ctx_set_cert_verify_callback = nullptr;
    decltype(&X509_STORE_CTX_get0_cert) x509_store_ctx_get0_cert = nullptr;
    decltype(&X509_STORE_CTX_set_error) x509_store_ctx_set_error = nullptr;
    decltype(&X509_verify_cert) x509_verify_cert = nullptr;
    decltype(&i2d_X509) i2d_x509 = nullptr;
    decltype(&d2i_X509) d2i_x509 = nullptr;
    decltype(&X509_free) x509_free = nullptr;
    decltype(&X509_get_subject_name) x509_get_subject_name = nullptr;
    decltype(&X509_get_issuer_name) x509_get_issuer_name = nullptr;
    decltype(&X509_NAME_print_ex) x509_name_print_ex = nullptr;
    decltype(&BIO_new) bio_new = nullptr;
    decltype(&BIO_s_mem) bio_s_mem = nullptr;
    decltype(&BIO_ctrl) bio_ctrl = nullptr;
    decltype(&BIO_free) bio_free = nullptr;

    // The libraries, opened and initialised once (thread-safe); null when one
    // of them is missing, with the reason in Czech in `error`.
    static const FtpLibraries *get(QString *error = nullptr);
};
