SET NAMES utf8mb4;

-- Report of changes as it is sent: the lines of pohyby06por01 numbered by Poradie into
-- riadok (1..n), the sheet (list) of formularecehz.RiadkovHlasenia lines and the line on the
-- sheet (cislo_riadku). With every line come the header values: datum, today with day,
-- month and year at characters 1-3, 5-7 and 9-12 ("dd. mm. yyyy"); kod, the running number
-- of this report of the farm (one more than the reports of the farm already in hlaszmien);
-- ICO_RC, the holder's IČO. DatumUdalosti is the event date as a date, for the printed list.
-- No lines when irpar names no own farm.
--
-- riadok is the number pohyby06por01 gave each line as it was written in Poradie order, and the
-- header values are one-row subqueries the server evaluates once: the lines are read once,
-- with no ranking and no join back.
CREATE OR REPLACE VIEW pohyby07por01 AS
SELECT o.id_pohybu, o.Farma_id, o.vlastnik_id, o.REG_CISLO, o.STAT, o.REG_CISLO_ZV, o.UDALOST, o.TypUdalosti,
       o.PreHlasenie, o.EU, o.DATUM_UD, o.STAT_MATKA, o.REG_CISLO_MATKA, o.STAT_OTEC, o.REG_CISLO_OTEC,
       o.PLEMENO_1, o.PLEMENO_2, o.PLEMENO_3, o.PLEMENO_4, o.KRV, o.DruhProd, o.Poradie,
       o.riadok,
       (o.riadok - 1) DIV (SELECT RiadkovHlasenia FROM formularecehz) + 1 AS list,
       (o.riadok - 1) MOD (SELECT RiadkovHlasenia FROM formularecehz) + 1 AS cislo_riadku,
       DATE_FORMAT(CURDATE(), '%d. %m. %Y') AS datum,
       (SELECT 1 + COUNT(DISTINCT z.KOD) FROM hlaszmien z
        WHERE z.Farma_id = (SELECT f.Farma_ID FROM (SELECT CisFarmy FROM irpar LIMIT 1) i
                            JOIN FarlLic f ON f.CisFarmy = i.CisFarmy)) AS kod,
       (SELECT f.DrICO FROM (SELECT CisFarmy FROM irpar LIMIT 1) i JOIN FarlLic f ON f.CisFarmy = i.CisFarmy) AS ICO_RC,
       STR_TO_DATE(o.DATUM_UD, '%d      %m      %y') AS DatumUdalosti
FROM pohyby06por01 o
WHERE EXISTS (SELECT 1 FROM (SELECT CisFarmy FROM irpar LIMIT 1) i JOIN FarlLic f ON f.CisFarmy = i.CisFarmy)
ORDER BY o.riadok;
