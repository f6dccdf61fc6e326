// The keys and default addresses that the build compiles in from its settings folder.
#pragma once

// Begins the text from which the date key is derived.
extern const char kDateKeyWord[];

// The web codec's PEM texts in the AES text form, and the 16 digits that decipher them.
extern const char kPublicKeyBlob[];
extern const char kPrivateKeyBlob[];
extern const char kKeyString[];

// Defaults for the configuration values of the same names.
extern const char kSoftRunPWD[];
extern const char kSoftAppKey[];
extern const char kSoftRunUrl[];
extern const char kKRVSoftRunUrl[];

// The date page that is asked while the host has named no configuration file.
extern const char kServerDateUrl[];

// Stirred into the random generator before a key pair is made.
extern const char kRandSeedText[];
