#pragma once

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace Velloran::Content {

/// A fresh key and a self-signed certificate for it. The key lives in memory only.
class Certificate {
public:
    /// Valid for both names; `hostName` may be empty. Throws `std::runtime_error` when OpenSSL fails.
    Certificate(const std::string& hostName, const std::string& address);

    EVP_PKEY* Key() const { return _key.get(); }
    X509* Public() const { return _certificate.get(); }
    std::string Pem() const;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key;
    std::unique_ptr<X509, decltype(&X509_free)> _certificate;
};

}  // namespace Velloran::Content
