SET NAMES utf8mb4;

-- Version 2: the indexes of the report of changes and the relocation document, its Aria working
-- tables and Dvor. Every statement may run again: DDL commits one by one, so a script cut short
-- runs whole at the next start. Tables with the holder's data are only altered, never dropped.

-- Each index is dropped and added in one statement: the table never stands without it.
ALTER TABLE pohyby
  DROP INDEX IF EXISTS ix_pohyby_farma_datum,
  ADD KEY ix_pohyby_farma_datum (Farma_ID, DatUdal, id_pohybu, DatumEvid, Udal_ID, Hlas, ZVStat, JCCEHZ, PoStat,
                                 MaStat, MaJCCEHZ, OtStat, OtJCCEHZ, PL1, PL2, PL3, PL4, KodPKrvi, DruhProd, PovCEHZ),
  ADD KEY IF NOT EXISTS ix_pohyby_farma_evid (Farma_ID, DatumEvid);

ALTER TABLE presun
  DROP INDEX IF EXISTS ix_presun_farma,
  ADD KEY ix_presun_farma (Farma_id, DATUM_UD);

ALTER TABLE hlaszmien
  DROP INDEX IF EXISTS ix_hlaszmien_farma,
  ADD KEY ix_hlaszmien_farma (Farma_id, KOD);

-- Working tables of the report of changes: refilled by every preparation, nothing to keep.
DROP TABLE IF EXISTS pohyby03por01;
CREATE TABLE pohyby03por01 (
  id_pohybu          int         DEFAULT NULL,
  Farma_id           int         DEFAULT NULL,
  vlastnik_id        int         DEFAULT NULL,
  REG_CISLO          varchar(6)  DEFAULT NULL,
  STAT               varchar(2)  DEFAULT NULL,
  REG_CISLO_ZV       varchar(12) DEFAULT NULL,
  UDALOST            varchar(2)  DEFAULT NULL,
  TypUdalosti        varchar(5)  DEFAULT NULL,
  PreHlasenie        char(1)     DEFAULT NULL,
  EU                 varchar(1)  DEFAULT NULL,
  DATUM_UD           varchar(30) DEFAULT NULL,
  STAT_MATKA         varchar(2)  DEFAULT NULL,
  REG_CISLO_MATKA    varchar(12) DEFAULT NULL,
  STAT_OTEC          varchar(2)  DEFAULT NULL,
  REG_CISLO_OTEC     varchar(12) DEFAULT NULL,
  PLEMENO_1          varchar(2)  DEFAULT NULL,
  PLEMENO_2          varchar(2)  DEFAULT NULL,
  PLEMENO_3          varchar(2)  DEFAULT NULL,
  PLEMENO_4          varchar(2)  DEFAULT NULL,
  KRV                varchar(2)  DEFAULT NULL,
  DRUHPROD           varchar(1)  DEFAULT NULL,
  R2_STAT            varchar(2)  DEFAULT NULL,
  R2_REG_CISLO_ZV    varchar(12) DEFAULT NULL,
  R2_DATUM_UD        varchar(30) DEFAULT NULL,
  R2_STAT_MATKA      varchar(2)  DEFAULT NULL,
  R2_REG_CISLO_MATKA varchar(12) DEFAULT NULL,
  R2_STAT_OTEC       varchar(2)  DEFAULT NULL,
  R2_REG_CISLO_OTEC  varchar(12) DEFAULT NULL,
  R2_PLEMENO_1       varchar(2)  DEFAULT NULL,
  R2_PLEMENO_2       varchar(2)  DEFAULT NULL,
  R2_PLEMENO_3       varchar(2)  DEFAULT NULL,
  R2_PLEMENO_4       varchar(2)  DEFAULT NULL,
  R2_KRV             varchar(2)  DEFAULT NULL,
  R2_DRUHPROD        varchar(1)  DEFAULT NULL,
  -- rank of the candidate: pohyby02por01 delivers its rows in report order and TRUNCATE
  -- starts the count anew, so the next stages neither look the date up nor rank again
  PoradieKandidata   int         NOT NULL AUTO_INCREMENT INVISIBLE,
  UNIQUE KEY ux_pohyby03por01_poradie (PoradieKandidata)
) ENGINE=Aria TRANSACTIONAL=1 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

DROP TABLE IF EXISTS pohyby06por01;
CREATE TABLE pohyby06por01 (
  id_pohybu       int         DEFAULT NULL,
  Farma_id        int         DEFAULT NULL,
  vlastnik_id     int         DEFAULT NULL,
  REG_CISLO       varchar(6)  DEFAULT NULL,
  STAT            varchar(2)  DEFAULT NULL,
  REG_CISLO_ZV    varchar(12) DEFAULT NULL,
  UDALOST         varchar(2)  DEFAULT NULL,
  TypUdalosti     varchar(5)  DEFAULT NULL,
  PreHlasenie     char(1)     DEFAULT NULL,
  EU              varchar(1)  DEFAULT NULL,
  DATUM_UD        varchar(30) DEFAULT NULL,
  STAT_MATKA      varchar(2)  DEFAULT NULL,
  REG_CISLO_MATKA varchar(12) DEFAULT NULL,
  STAT_OTEC       varchar(2)  DEFAULT NULL,
  REG_CISLO_OTEC  varchar(12) DEFAULT NULL,
  PLEMENO_1       varchar(2)  DEFAULT NULL,
  PLEMENO_2       varchar(2)  DEFAULT NULL,
  PLEMENO_3       varchar(2)  DEFAULT NULL,
  PLEMENO_4       varchar(2)  DEFAULT NULL,
  KRV             varchar(2)  DEFAULT NULL,
  DruhProd        varchar(1)  DEFAULT NULL,
  Poradie         int         NOT NULL,
  -- the line number: the rows are written in Poradie order and TRUNCATE starts the count anew,
  -- so pohyby07por01 needs no ranking; bigint(21) as a row number, for the types of Pohyby07Por02
  riadok          bigint(21)  NOT NULL AUTO_INCREMENT INVISIBLE,
  PRIMARY KEY (riadok)
) ENGINE=Aria TRANSACTIONAL=1 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS Dvor (
  CisFarmy   varchar(6)  DEFAULT NULL,
  meno       varchar(15) DEFAULT NULL,
  priezvisko varchar(30) DEFAULT NULL,
  titul      varchar(15) DEFAULT NULL,
  cisloOP    varchar(8)  DEFAULT NULL,
  DatNar     varchar(11) DEFAULT NULL,
  obec       varchar(40) DEFAULT NULL,
  ulica      varchar(40) DEFAULT NULL,
  PopCis     varchar(10) DEFAULT NULL,
  PSC        varchar(5)  DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
