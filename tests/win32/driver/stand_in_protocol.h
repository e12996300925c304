#ifndef STICKVANE_STAND_IN_PROTOCOL_H
#define STICKVANE_STAND_IN_PROTOCOL_H
/* What the stand-in driver and the tests that talk to it agree on. The set-state request and
 * the report size are the real driver's; the other requests are the stand-in's own.
 * Plain C: the driver is C, because the DDK headers do not compile as C++. */

/* Device type 0x22 (unknown), buffered, any access; functions 0, 0x801 .. 0x805. */
#define STAND_IN_SET_STATE 0x220000UL
#define STAND_IN_READ_RECORD 0x222004UL /* out: a StandInRecord */
#define STAND_IN_FAIL 0x222008UL        /* in: a 32-bit flag, non-zero fails set-state */
/* in: a 32-bit index of the first report wanted; out: a StandInLogHeader followed by as many
 * reports, oldest first, as the output buffer holds. */
#define STAND_IN_READ_LOG 0x22200CUL
/* in: a 32-bit n; the n-th set-state request from now on fails, once (1: the next one);
 * 0 cancels. out, if there is room: the 32-bit number of that request, counted as
 * StandInLogHeader.requests counts. */
#define STAND_IN_FAIL_NTH 0x222010UL
/* in: a 32-bit index of a report; out: the 64-bit performance counter (QueryPerformanceCounter's
 * clock) when the driver took it, or nothing when the report is not in the log. For timing a
 * report's way in without reading the log ever faster. */
#define STAND_IN_TAKEN_AT 0x222014UL

#define STAND_IN_REPORT_SIZE 54
/* Reports kept for STAND_IN_READ_LOG; older ones are overwritten. At the program's 20 reports
 * a second this covers more than three minutes. */
#define STAND_IN_LOG_CAPACITY 4096

#pragma pack(push, 1)
typedef struct StandInRecord {
  unsigned int count; /* reports taken since the driver started */
  unsigned char last[STAND_IN_REPORT_SIZE];
} StandInRecord;

typedef struct StandInLogHeader {
  unsigned int requests; /* set-state requests received since the driver started, failed too */
  unsigned int taken;    /* reports taken since the driver started (StandInRecord.count) */
  unsigned int first;    /* index of the first report that follows; later than the one asked
                            for when that one was already overwritten */
  unsigned int reports;  /* how many reports follow */
} StandInLogHeader;
#pragma pack(pop)

#endif
