/*
 * Runs FTP commands and transfers over one libcurl easy handle, each call blocking until curl
 * returns. Every public call goes through perform: it resets the handle to the options applyCommon
 * builds from the stored login, adds the call's own options, clears the per-call state and maps
 * curl's result through statusFor. While curl runs, its callbacks fill shared members:
 * takeResponseLine keeps the replies, onWrite fills the listing buffer or download file, onRead
 * feeds the upload, and onProgress ends cancelled or stalled transfers. A local failure they
 * record is what statusFor reports. connect comes first, as it sets the address, login and listing
 * kind.
 */
#include "FtpSession.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include "FtpLibraries.h"

namespace {

// A listing bigger than this is not a folder but an attack on our memory.
constexpr qsizetype kListingLimit = 256 * 1024 * 1024;

// Only a session that got a handle calls into the libraries, so they are loaded.
const FtpLibraries &api()
{
    return *FtpLibraries::get();
}

bool isCode(QByteArrayView line)
{
    // Three ASCII digits open the line: "230 Logged in" qualifies, "Content-Length: 5" does not.
    return line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1])) && std::isdigit(uchar(line[2]));
}

// Checks run from the most specific cause down: for a missing target folder the writable test
// would also fail, so PathNotFound is chosen before AccessDenied; Qt's error text is used only
// when no cause fits.
FtpStatus localFailure(const QFileDevice &file, bool writing)
{
    const QFileInfo info(file.fileName());
    if (writing && !QFileInfo(info.path()).isDir())
        return FtpStatus::failure(FtpError::PathNotFound, QStringLiteral("Místní složka neexistuje."));
    // Qt reports a refused open as a plain open error; the permissions say why.
    const bool denied = file.error() == QFileDevice::PermissionsError
                     || (writing ? !QFileInfo(info.path()).isWritable() : info.exists() && !info.isReadable());
    if (denied)
        return FtpStatus::failure(FtpError::AccessDenied, writing ? QStringLiteral("Do místní složky nelze zapisovat (přístup odepřen).")
                                                                  : QStringLiteral("Místní soubor nelze číst (přístup odepřen)."));
    if (!writing && !info.exists())
        return FtpStatus::failure(FtpError::FileNotFound, QStringLiteral("Místní soubor neexistuje."));
    return FtpStatus::failure(writing ? FtpError::WriteFault : FtpError::ReadFault,
                              (writing ? QStringLiteral("Místní soubor nelze zapsat: ") : QStringLiteral("Místní soubor nelze číst: "))
                                  + file.errorString());
}

} // namespace

FtpSession::FtpSession()
{
    if (const FtpLibraries *libraries = FtpLibraries::get())
        m_curl = libraries->easy_init();
}

FtpSession::~FtpSession()
{
    // close comes first so a connected handle sends its QUIT under the short timeout; the fresh
    // handle close creates is then freed here.
    close();
    if (m_curl)
        api().easy_cleanup(static_cast<CURL *>(m_curl));
}

void FtpSession::applyCommon()
{
    CURL *c = static_cast<CURL *>(m_curl);
    // Options of the previous call (upload, quote commands, no body) would otherwise carry over;
    // the reset keeps the open connection, so one login serves every call.
    api().easy_reset(c);
    api().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    api().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Names go to the server exactly as listed: no "/../" folding.
    api().easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
    // libcurl copies string options, so the temporary UTF-8 buffers may go once each call returns.
    api().easy_setopt(c, CURLOPT_USERNAME, m_login.user.toUtf8().constData());
    api().easy_setopt(c, CURLOPT_PASSWORD, m_login.password.toUtf8().constData());
    api().easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(m_login.timeoutSeconds));
    api().easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(2 * m_login.timeoutSeconds));
    // A transfer that stalls is ended by onProgress, which knows how long it waited.
    api().easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
    api().easy_setopt(c, CURLOPT_FTPPORT, m_login.passive ? nullptr : "-");
    // Only the proxy typed into the window: none from the environment.
    api().easy_setopt(c, CURLOPT_PROXY, m_login.proxy.toUtf8().constData());
    // An HTTP proxy then only opens a tunnel instead of handling the FTP itself.
    if (!m_login.proxy.isEmpty())
        api().easy_setopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L);
    if (m_login.tls) {
        // Both control and data go over TLS, and a server that cannot do it fails the call
        // (SecureFailure in statusFor).
        api().easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        api().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        api().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_login.caBundle.isEmpty())
            api().easy_setopt(c, CURLOPT_CAINFO, QFile::encodeName(m_login.caBundle).constData());
        // The certificate is checked by onVerify: it keeps what the server
        // showed and accepts the one the user trusts, whose name need not
        // match the host (a server's own certificate often names another).
        if (!m_login.trustedCertificate.isEmpty())
            api().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
        // onSslContext runs when the TLS context is built and installs onVerify, which then takes
        // over the whole certificate check.
        api().easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &FtpSession::onSslContext);
        api().easy_setopt(c, CURLOPT_SSL_CTX_DATA, this);
    }
    api().easy_setopt(c, CURLOPT_HEADERFUNCTION, &FtpSession::onHeader);
    api().easy_setopt(c, CURLOPT_HEADERDATA, this);
    api().easy_setopt(c, CURLOPT_WRITEFUNCTION, &FtpSession::onWrite);
    api().easy_setopt(c, CURLOPT_WRITEDATA, this);
    // Progress must stay on: onProgress is where cancel and stall detection happen.
    api().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    api().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &FtpSession::onProgress);
    api().easy_setopt(c, CURLOPT_XFERINFODATA, this);
}

FtpStatus FtpSession::perform(const QByteArray &url, const std::function<void(void *)> &setup)
{
    if (!m_curl)
        return FtpStatus::failure(FtpError::Internal, QStringLiteral("Knihovnu pro síťové přenosy nelze spustit."));
    applyCommon();
    CURL *c = static_cast<CURL *>(m_curl);
    api().easy_setopt(c, CURLOPT_URL, url.constData());
    // setup runs after the common options and the URL, so a call's own options can override them.
    if (setup)
        setup(c);
    // Cleared before every run because the callbacks only append to or set them; m_activity starts
    // here so silentSeconds counts from the call's start.
    m_replyLines.clear();
    m_multiCode.clear();
    m_allLines.clear();
    m_lastCode = 0;
    m_lastText.clear();
    m_localFailure = FtpStatus();
    m_peerCertificate.clear();
    m_moved = 0;
    m_activity.start();
    return statusFor(api().easy_perform(c));
}

// Local failures come first, then a server reply of 400 or more, then curl's own code: a RETR
// refused with 550 reaches the default branch and is reported with the server's number and text.
FtpStatus FtpSession::statusFor(int curlCode) const
{
    using namespace FtpError;
    const auto code = CURLcode(curlCode);
    switch (code) {
    case CURLE_OK:
        return FtpStatus();
    case CURLE_ABORTED_BY_CALLBACK:
        // onProgress aborts both on cancel, leaving m_localFailure ok, and on a stall, where it
        // records Timeout; this is how the two are told apart.
        return m_localFailure.ok() ? FtpStatus::failure(Cancelled, QStringLiteral("Přenos byl zrušen.")) : m_localFailure;
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
        // A write or read error with no recorded cause falls through to the reply code and the
        // generic cases below.
        if (!m_localFailure.ok())
            return m_localFailure;
        break;
    case CURLE_OPERATION_TIMEDOUT:
        return FtpStatus::failure(Timeout, QStringLiteral("Server neodpověděl včas (%1 s).").arg(silentSeconds()));
    case CURLE_COULDNT_RESOLVE_HOST:
        return FtpStatus::failure(NameNotResolved, QStringLiteral("Server se nepodařilo najít."));
    case CURLE_COULDNT_RESOLVE_PROXY:
        return FtpStatus::failure(NameNotResolved, QStringLiteral("Proxy server se nepodařilo najít."));
    case CURLE_COULDNT_CONNECT:
        return FtpStatus::failure(CannotConnect, QStringLiteral("Se serverem se nepodařilo spojit (spojení bylo odmítnuto nebo je server nedostupný)."));
    case CURLE_PEER_FAILED_VERIFICATION:
        return FtpStatus::failure(InvalidCertificate, QStringLiteral("Certifikát serveru není platný nebo mu nelze důvěřovat. Spojení bylo ukončeno."));
    case CURLE_USE_SSL_FAILED:
        return FtpStatus::failure(SecureFailure, QStringLiteral("Server nepodporuje zabezpečené spojení (TLS)."));
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return FtpStatus::failure(SecureFailure, QStringLiteral("Zabezpečené spojení (TLS) se nepodařilo navázat."));
    case CURLE_URL_MALFORMAT:
        return FtpStatus::failure(InvalidName, QStringLiteral("Tento název nelze serveru předat."));
    default:
        break;
    }
    // Any 4xx or 5xx reply the server sent during the call outranks curl's transport code.
    if (m_lastCode >= 400)
        return FtpStatus::serverError(m_lastCode, m_lastText);
    switch (code) {
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return FtpStatus::failure(ConnectionAborted, QStringLiteral("Spojení se serverem bylo přerušeno."));
    default:
        return FtpStatus::failure(Internal, QStringLiteral("Přenos se nezdařil (%1).").arg(QString::fromUtf8(api().easy_strerror(code))));
    }
}

FtpStatus FtpSession::connect(const FtpLogin &login)
{
    close();
    m_address = FtpNames::parseServer(login.server);
    if (m_address.host.isEmpty())
        return FtpStatus::failure(FtpError::InvalidUrl, QStringLiteral("Jméno serveru není platné."));
    // Stored before perform because applyCommon reads the login from this member.
    m_login = login;
    // FEAT tells whether the server offers machine listings; a server without
    // FEAT ("*": its refusal is no failure) gets LIST.
    curl_slist *quote = api().slist_append(nullptr, "*FEAT");
    // The folder URL with no body logs in and sends the quote list without transferring anything.
    FtpStatus status = perform(FtpNames::url(m_address, {}), [quote](void *c) {
        api().easy_setopt(static_cast<CURL *>(c), CURLOPT_NOBODY, 1L);
        api().easy_setopt(static_cast<CURL *>(c), CURLOPT_QUOTE, quote);
    });
    // Freed only after the run: libcurl uses the list itself, not a copy, while the transfer goes
    // on.
    api().slist_free_all(quote);
    m_mlsd = false;
    // FEAT answers with a multi-line reply, so all its lines are searched: a feature line " MLST
    // type*;size*;" turns machine listings on.
    for (const QByteArray &line : std::as_const(m_allLines))
        if (line.trimmed().toUpper().startsWith("MLST"))
            m_mlsd = true;
    m_cwd.clear();
    m_connected = status.ok();
    // A failed login keeps no password in memory.
    if (!m_connected)
        m_login = FtpLogin();
    return status;
}

FtpStatus FtpSession::changeDirectory(const RemotePath &path)
{
    // The folder URL without a body makes curl walk into the path and stop; m_cwd follows only on
    // success, so a refused path leaves the current folder as it was.
    FtpStatus status = perform(FtpNames::url(m_address, path),
                               [](void *c) { api().easy_setopt(static_cast<CURL *>(c), CURLOPT_NOBODY, 1L); });
    if (status.ok())
        m_cwd = path;
    return status;
}

FtpStatus FtpSession::list(QList<FtpEntry> &entries)
{
    entries.clear();
    QByteArray data;
    // onWrite appends to this local buffer instead of a file while it is set; it is reset before
    // any return so no callback can reach it afterwards.
    m_buffer = &data;
    const auto run = [&](const char *command) {
        // Cleared per run so output of a refused MLSD never mixes into the LIST data.
        data.clear();
        return perform(FtpNames::url(m_address, m_cwd),
                       [command](void *c) { api().easy_setopt(static_cast<CURL *>(c), CURLOPT_CUSTOMREQUEST, command); });
    };
    FtpStatus status = m_mlsd ? run("MLSD") : run("LIST");
    // A reply of 500 to 502 means the server does not take MLSD; the session keeps to LIST from
    // then on.
    if (m_mlsd && status.error == FtpError::Extended && status.responseCode >= 500 && status.responseCode <= 502) {
        m_mlsd = false;
        status = run("LIST");
    }
    m_buffer = nullptr;
    if (!status.ok())
        return status;
    entries = m_mlsd ? FtpListing::parseMlsd(data) : FtpListing::parseList(data);
    // Also reached when the parser skipped every line, such as a LIST with only "." and "..".
    if (entries.isEmpty())
        return FtpStatus::failure(FtpError::NoMoreFiles);
    return status;
}

FtpStatus FtpSession::get(const QByteArray &name, const QString &localPath, FtpTransferType type, const Progress &progress)
{
    // Checked before the local file is opened, so a refused name creates nothing on disk.
    if (const QString refusal = FtpNames::remoteNameRefusal(name); !refusal.isEmpty())
        return FtpStatus::failure(FtpError::InvalidName, refusal);
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        return localFailure(file, true);
    m_file = &file;
    m_asciiDownload = type == FtpTransferType::Ascii;
    // A CR held from an earlier download must not leak into this one.
    m_heldCr = false;
    m_uploading = false;
    m_progress = progress;
    FtpStatus status = perform(FtpNames::url(m_address, m_cwd, name), [type](void *c) {
        api().easy_setopt(static_cast<CURL *>(c), CURLOPT_TRANSFERTEXT, type == FtpTransferType::Ascii ? 1L : 0L);
    });
    // A CR held at the very end had no LF after it, so it belongs to the file and is written now.
    if (status.ok() && m_heldCr && file.write("\r", 1) != 1)
        status = localFailure(file, true);
    // The pointers are cleared before the file object goes out of scope.
    m_file = nullptr;
    m_progress = nullptr;
    if (!status.ok()) {
        // Discards the temporary file, so an existing file at localPath is left untouched.
        file.cancelWriting();
        return status;
    }
    if (!file.commit())
        return localFailure(file, true);
    return status;
}

FtpStatus FtpSession::put(const QString &localPath, const QByteArray &name, FtpTransferType type, const Progress &progress)
{
    if (const QString refusal = FtpNames::remoteNameRefusal(name); !refusal.isEmpty())
        return FtpStatus::failure(FtpError::InvalidName, refusal);
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return localFailure(file, false);
    // onRead reads from this local file only during perform; it is cleared again afterwards.
    m_source = &file;
    m_asciiUpload = type == FtpTransferType::Ascii;
    // Reset so the first LF of this file gets its CR even if the previous upload ended on a CR.
    m_lastCr = false;
    m_uploading = true;
    m_progress = progress;
    const bool ascii = type == FtpTransferType::Ascii;
    const qint64 size = file.size();
    FtpStatus status = perform(FtpNames::url(m_address, m_cwd, name), [&](void *h) {
        CURL *c = static_cast<CURL *>(h);
        api().easy_setopt(c, CURLOPT_UPLOAD, 1L);
        api().easy_setopt(c, CURLOPT_READFUNCTION, &FtpSession::onRead);
        api().easy_setopt(c, CURLOPT_READDATA, this);
        api().easy_setopt(c, CURLOPT_TRANSFERTEXT, ascii ? 1L : 0L);
        // Text goes over the wire with CR LF (see onRead); its length then differs from the file's.
        if (!ascii)
            api().easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    });
    m_source = nullptr;
    m_uploading = false;
    m_progress = nullptr;
    return status;
}

FtpStatus FtpSession::remove(const QByteArray &name)
{
    // The name goes into the command itself: a line end in it would start another command.
    if (const QString refusal = FtpNames::remoteNameRefusal(name); !refusal.isEmpty())
        return FtpStatus::failure(FtpError::InvalidName, refusal);
    // The name is not percent-encoded here: it goes to the server as raw bytes inside the command
    // line.
    const QByteArray command = "DELE " + name;
    curl_slist *quote = api().slist_append(nullptr, command.constData());
    const FtpStatus status = perform(FtpNames::url(m_address, m_cwd), [quote](void *c) {
        api().easy_setopt(static_cast<CURL *>(c), CURLOPT_NOBODY, 1L);
        api().easy_setopt(static_cast<CURL *>(c), CURLOPT_QUOTE, quote);
    });
    api().slist_free_all(quote);
    return status;
}

void FtpSession::close()
{
    // Only a connected handle has a session to end; the fresh handle lets a later connect start
    // clean, and if easy_init fails perform reports Internal.
    if (m_curl && m_connected) {
        // Cleaning the handle sends QUIT; a dead server may not answer it, and
        // nobody waits long for a goodbye.
        api().easy_setopt(static_cast<CURL *>(m_curl), CURLOPT_SERVER_RESPONSE_TIMEOUT, 2L);
        api().easy_cleanup(static_cast<CURL *>(m_curl));
        m_curl = api().easy_init();
    }
    m_connected = false;
    m_login = FtpLogin();
    m_cwd.clear();
}

size_t FtpSession::onHeader(char *data, size_t size, size_t count, void *self)
{
    // curl hands each reply line over with its line end, which is cut off before parsing.
    QByteArrayView line(data, qsizetype(size * count));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    static_cast<FtpSession *>(self)->takeResponseLine(line);
    return size * count;
}

int FtpSession::onSslContext(void *, void *context, void *self)
{
    api().ssl_ctx_set_cert_verify_callback(static_cast<SSL_CTX *>(context), &FtpSession::onVerify, self);
    return CURLE_OK;
}

int FtpSession::onVerify(X509_STORE_CTX *store, void *self)
{
    auto *s = static_cast<FtpSession *>(self);
    X509 *leaf = api().x509_store_ctx_get0_cert(store);
    QByteArray der;
    if (leaf) {
        // The DER size is asked for first; the second i2d call writes into the buffer and moves
        // the pointer past it.
        const int size = api().i2d_x509(leaf, nullptr);
        if (size > 0) {
            der.resize(size);
            auto *out = reinterpret_cast<unsigned char *>(der.data());
            api().i2d_x509(leaf, &out);
        }
    }
    // Kept before the decision, so a refused certificate can still be shown to the user.
    s->m_peerCertificate = der;
    if (!s->m_login.trustedCertificate.isEmpty()) {
        // The user's choice stands alone: exactly that certificate, nothing else.
        if (!der.isEmpty() && QCryptographicHash::hash(der, QCryptographicHash::Sha256) == s->m_login.trustedCertificate)
            return 1;
        api().x509_store_ctx_set_error(store, X509_V_ERR_CERT_REJECTED);
        return 0;
    }
    return api().x509_verify_cert(store);
}

int FtpSession::silentSeconds() const
{
    // Whole seconds waited: a limit that struck reads as itself, not as one more.
    return int(m_activity.elapsed() / 1000);
}

void FtpSession::takeResponseLine(QByteArrayView line)
{
    // Every reply line counts as activity, so a server that answers commands is not taken for
    // stalled.
    m_activity.start();
    // A multi-line reply starts with a line such as "211-Features:", and m_multiCode holds "211"
    // until a line "211 End" or "211" closes it; lines between, even with other codes, belong to
    // it.
    if (m_multiCode.isEmpty()) {
        // curl also hands over headers of its own making ("Content-Length: ..."):
        // only lines that start a reply count.
        if (!isCode(line) || (line.size() > 3 && line[3] != ' ' && line[3] != '-'))
            return;
        m_replyLines = {line.toByteArray()};
        if (line.size() > 3 && line[3] == '-') {
            m_multiCode = line.first(3).toByteArray();
            m_allLines.append(line.toByteArray());
            return;
        }
    } else {
        m_replyLines.append(line.toByteArray());
        // A line with the same code followed by "-" or anything but a space is still inside the
        // reply.
        if (!(line.startsWith(m_multiCode) && (line.size() == 3 || line[3] == ' '))) {
            m_allLines.append(line.toByteArray());
            return;
        }
        m_multiCode.clear();
    }
    m_allLines.append(line.toByteArray());
    // The reply is complete and its code is the first line's: for "211-Features:", " MLST size*;",
    // "211 End" the text becomes "Features:\n MLST size*;\nEnd".
    m_lastCode = m_replyLines.first().first(3).toInt();
    QStringList text;
    for (QByteArray l : std::as_const(m_replyLines)) {
        if (isCode(l) && (l.size() == 3 || l[3] == ' ' || l[3] == '-'))
            l = l.mid(4);
        text.append(FtpNames::displayName(l));
    }
    m_lastText = text.join(u'\n');
}

size_t FtpSession::onWrite(char *data, size_t size, size_t count, void *self)
{
    auto *s = static_cast<FtpSession *>(self);
    const qsizetype n = qsizetype(size * count);
    // A listing is held in memory up to kListingLimit; going past it returns 0, curl ends with a
    // write error, and statusFor reports the recorded failure.
    if (s->m_buffer) {
        if (s->m_buffer->size() + n > kListingLimit) {
            s->m_localFailure = FtpStatus::failure(FtpError::ReadFault, QStringLiteral("Výpis složky je příliš velký."));
            return 0;
        }
        s->m_buffer->append(data, n);
        return size * count;
    }
    // With neither target set, returning 0 makes curl end with a write error.
    if (!s->m_file)
        return 0;
    QSaveFile &file = *s->m_file;
    bool ok = true;
    if (!s->m_asciiDownload) {
        ok = file.write(data, n) == n;
    } else {
        // Text arrives with CR LF; this system's lines end with LF alone. A CR at
        // the end of one piece waits to see what the next piece starts with.
        QByteArray out;
        out.reserve(n + 1);
        // "ab\r" then "\ncd" writes "ab", holds the CR and drops it because the next piece opens
        // with LF, giving "ab\ncd"; had the next piece been "x", the CR would be written before
        // it.
        if (s->m_heldCr && !(n > 0 && data[0] == '\n'))
            out.append('\r');
        s->m_heldCr = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (data[i] == '\r') {
                if (i + 1 == n) {
                    s->m_heldCr = true;
                    break;
                }
                // Only a CR directly before LF is dropped; a lone CR in the middle stays.
                if (data[i + 1] == '\n')
                    continue;
            }
            out.append(data[i]);
        }
        ok = file.write(out) == out.size();
    }
    if (!ok) {
        s->m_localFailure = localFailure(file, true);
        return 0;
    }
    return size * count;
}

size_t FtpSession::onRead(char *data, size_t size, size_t count, void *self)
{
    auto *s = static_cast<FtpSession *>(self);
    if (!s->m_source)
        return CURL_READFUNC_ABORT;
    const qint64 room = qint64(size * count);
    // In text mode every bare LF goes out as CR LF, so read only what fits doubled.
    const qint64 n = s->m_source->read(data, s->m_asciiUpload ? std::max<qint64>(1, room / 2) : room);
    if (n < 0) {
        s->m_localFailure = localFailure(*s->m_source, false);
        // The abort reaches statusFor as CURLE_ABORTED_BY_CALLBACK, which returns the failure
        // recorded just above.
        return CURL_READFUNC_ABORT;
    }
    if (!s->m_asciiUpload)
        return size_t(n);
    const QByteArray in(data, n);
    qsizetype out = 0;
    for (char ch : in) {
        if (ch == '\n' && !s->m_lastCr && out + 1 < room)
            data[out++] = '\r';
        data[out++] = ch;
        // Carried across pieces, so a CR LF split between two reads is not given a second CR.
        s->m_lastCr = ch == '\r';
    }
    return size_t(out);
}

int FtpSession::onProgress(void *self, long long dlTotal, long long dlNow, long long ulTotal, long long ulNow)
{
    auto *s = static_cast<FtpSession *>(self);
    // Checked on every call, so a cancel from another thread ends the transfer at the next
    // progress tick with Cancelled.
    if (s->m_cancel)
        return 1;
    const qint64 moved = dlNow + ulNow;
    // Any byte moved in either direction restarts the stall clock; with the default 60 s, a
    // transfer with no new byte for 60 s is ended with Timeout.
    if (moved != s->m_moved) {
        s->m_moved = moved;
        s->m_activity.start();
    } else if (s->m_activity.hasExpired(qint64(s->m_login.stallSeconds) * 1000)) {
        s->m_localFailure = FtpStatus::failure(FtpError::Timeout, QStringLiteral("Server %1 s neposlal ani nepřijal žádná data, přenos byl ukončen.")
                                                                       .arg(s->silentSeconds()));
        return 1;
    }
    // A total of 0 means curl does not know the size yet, which is passed on as -1.
    if (s->m_progress) {
        if (s->m_uploading)
            s->m_progress(ulNow, ulTotal > 0 ? ulTotal : -1);
        else
            s->m_progress(dlNow, dlTotal > 0 ? dlTotal : -1);
    }
    return 0;
}
