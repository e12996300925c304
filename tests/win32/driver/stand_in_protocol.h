#ifndef STICKVANE_STAND_IN_PROTOCOL_H
#define STICKVANE_STAND_IN_PROTOCOL_H
/* What the stand-in driver and the tests that talk to it agree on. The set-state request and
 * the report size are the real driver's; the other two requests are the stand-in's own.
 * Plain C: the driver is C, because the DDK headers do not compile as C++. */

/* Device type 0x22 (unknown), buffered, any access; functions 0, 0x801, 0x802. */
#define STAND_IN_SET_STATE 0x220000UL
#define STAND_IN_READ_RECORD 0x222004UL /* out: a StandInRecord */
#define STAND_IN_FAIL 0x222008UL        /* in: a 32-bit flag, non-zero fails set-state */

#define STAND_IN_REPORT_SIZE 54

#pragma pack(push, 1)
typedef struct StandInRecord {
  unsigned int count; /* reports taken since the driver started */
  unsigned char last[STAND_IN_REPORT_SIZE];
} StandInRecord;
#pragma pack(pop)

#endif
