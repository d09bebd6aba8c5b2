/* The global "Product Info": the lookup (use mode 0) returns the host's
 * version word itself, cast to a pointer, not a record: nothing is owned and
 * nothing is released.  Bits 20 to 23 hold the major and bits 16 to 19 the
 * minor version.  A null result (the service not offered) reads as version
 * 0.0. */
#ifndef TALLYMARKER_PRODUCT_INFO_H
#define TALLYMARKER_PRODUCT_INFO_H

#ifdef __cplusplus
extern "C" {
#endif

#define PRODUCT_INFO_GLOBAL "Product Info"
#define PRODUCT_MAJOR(word) ((((unsigned long)(word)) >> 20) & 0xFu)
#define PRODUCT_MINOR(word) ((((unsigned long)(word)) >> 16) & 0xFu)
#define PRODUCT_VERSION_WORD(major, minor) \
  ((((unsigned long)(major) & 0xFu) << 20) | (((unsigned long)(minor) & 0xFu) << 16))

#ifdef __cplusplus
}
#endif

#endif
