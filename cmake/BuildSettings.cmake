# Addresses and service keys. Set them with -DNAME=value when configuring.
set(GLIMMERDEEP_MAIL_ADDRESS "hello@example.org" CACHE STRING "The maker's contact address")
set(GLIMMERDEEP_STORE_PAGE "https://example.org/store/glimmerdeep" CACHE STRING "The game's store page")
set(GLIMMERDEEP_SOCIAL_PAGE "https://example.org/social/glimmerdeep" CACHE STRING "The maker's social page")
set(GLIMMERDEEP_ADVERTISING_SITE "https://ads.example.org" CACHE STRING
    "The advertising service's site, without a closing slash")
set(GLIMMERDEEP_ANALYTICS_KEY "00000000000000000000" CACHE STRING
    "The analytics service's application key: 20 upper-case letters and digits")
set(GLIMMERDEEP_AD_NETWORK_KEY "000000000000000000000000000000000000000000000000" CACHE STRING
    "The advertising network's application key: 48 lower-case hexadecimal digits")

configure_file(src/shell/build_settings.h.in generated/shell/build_settings.h @ONLY)
