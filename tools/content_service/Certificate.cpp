/*
 * Builds a self-signed P-256 certificate in memory and hands it out as PEM text. The constructor
 * makes key and certificate, fills in the fields in one chain of OpenSSL calls and signs at the
 * end; `Pem` only reads the result. A failure while building throws, so a constructed object holds
 * a signed certificate.
 */
#include "content_service/Certificate.h"

#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Velloran::Content {
namespace {

constexpr long SecondsPerYear = 365L * 24 * 60 * 60;

bool AddExtension(X509* certificate, int id, const std::string& value) {
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
    // OpenSSL adds a copy, so the extension made here is still ours to free; -1 appends it.
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

}  // namespace

Certificate::Certificate(const std::string& hostName, const std::string& address)
    : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
    X509* certificate = Public();
    const auto* title = reinterpret_cast<const unsigned char*>("Tintworks local content");
    const bool made =
        _key && certificate && X509_set_version(certificate, X509_VERSION_3) &&
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
        X509_gmtime_adj(X509_getm_notBefore(certificate), -SecondsPerYear) &&
        X509_gmtime_adj(X509_getm_notAfter(certificate), SecondsPerYear) && X509_set_pubkey(certificate, Key()) &&
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, title, -1, -1, 0) &&
        X509_set_issuer_name(certificate, X509_get_subject_name(certificate)) &&
        AddExtension(certificate, NID_subject_alt_name,
                     "IP:" + address + (hostName.empty() ? "" : ",DNS:" + hostName)) &&
        X509_sign(certificate, Key(), EVP_sha256());
    if (!made) {
        throw std::runtime_error("Cannot make a certificate for " + address);
    }
}

std::string Certificate::Pem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    if (!memory || PEM_write_bio_X509(memory.get(), Public()) != 1) {
        throw std::runtime_error("Cannot write the certificate");
    }
    // `text` points into the BIO's own memory, so it is copied before the BIO goes.
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(size)};
}

}  // namespace Velloran::Content
